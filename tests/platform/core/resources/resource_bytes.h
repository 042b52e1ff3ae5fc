// Building resource bytes by hand, for shapes that the resource compiler does not write
// (creation data, menus by number, damaged fields) and for patching compiled ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace resource_test {

class ResourceBytes {
public:
    ResourceBytes& Word(std::uint16_t value)
    {
        bytes_.push_back(std::byte(value & 0xFF));
        bytes_.push_back(std::byte(value >> 8));
        return *this;
    }
    ResourceBytes& Dword(std::uint32_t value)
    {
        Word(static_cast<std::uint16_t>(value & 0xFFFF));
        return Word(static_cast<std::uint16_t>(value >> 16));
    }
    // UTF-16 code units as given, then the terminating NUL.
    ResourceBytes& Text(std::u16string_view text)
    {
        for (char16_t unit : text) Word(unit);
        return Word(0);
    }
    ResourceBytes& Ordinal(std::uint16_t value) { return Word(0xFFFF).Word(value); }
    ResourceBytes& Raw(std::initializer_list<std::uint8_t> values)
    {
        for (auto value : values) bytes_.push_back(std::byte(value));
        return *this;
    }
    ResourceBytes& AlignToDword()
    {
        while (bytes_.size() % 4 != 0) bytes_.push_back(std::byte{0});
        return *this;
    }
    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::byte>& bytes() const { return bytes_; }

private:
    std::vector<std::byte> bytes_;
};

// Overwrites a little-endian field of `bytes` in place.
inline void PatchWord(std::vector<std::byte>& bytes, std::size_t offset, std::uint16_t value)
{
    bytes.at(offset) = std::byte(value & 0xFF);
    bytes.at(offset + 1) = std::byte(value >> 8);
}
inline void PatchDword(std::vector<std::byte>& bytes, std::size_t offset, std::uint32_t value)
{
    PatchWord(bytes, offset, static_cast<std::uint16_t>(value & 0xFFFF));
    PatchWord(bytes, offset + 2, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace resource_test
