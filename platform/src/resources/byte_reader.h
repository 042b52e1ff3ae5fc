// A bounds-checked cursor over the bytes of a resource, reading little-endian fields.
//
// Every read either lies wholly inside the span or throws ResourceFormatError naming the thing
// being read (its subject and field) and the offset at which it went wrong. Fields are assembled
// byte by byte, so the data may sit at any address.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/resource_format.h"
#include "platform/types.h"

namespace platform::detail {

class ByteReader {
public:
    // `subject` (a literal) names what the bytes are ("resource file", "dialog template");
    // reported offsets are `base_offset` plus the position within `bytes`.
    ByteReader(Bytes bytes, const char* subject, std::size_t base_offset = 0);

    // Names the part that the following reads belong to, such as control 3 (`label` a literal);
    // it prefixes their messages. Costs nothing until a read fails.
    void SetPart(const char* label, std::size_t number)
    {
        part_label_ = label;
        part_number_ = number;
    }
    void ClearPart() { part_label_ = nullptr; }

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return position_ == bytes_.size(); }

    BYTE Byte(std::string_view field);
    WORD Word(std::string_view field);
    DWORD Dword(std::string_view field);
    short Short(std::string_view field) { return static_cast<short>(Word(field)); }
    Bytes Take(std::size_t count, std::string_view field);
    // Skips the padding up to the next multiple of four bytes from the start of the span.
    void AlignToDword(std::string_view field);

    // A NUL-terminated UTF-16 text, as UTF-8.
    std::string Utf16String(std::string_view field);
    // 0xFFFF followed by a WORD ordinal, or else a NUL-terminated UTF-16 text (0x0000: empty).
    ResourceName NameOrOrdinal(std::string_view field);

    // Throws ResourceFormatError for `field` (empty: the problem says it all) at `position`.
    [[noreturn]] void Fail(std::string_view field, std::string_view problem, std::size_t position) const;

private:
    void Require(std::size_t count, std::string_view field) const;

    Bytes bytes_;
    const char* subject_;
    const char* part_label_ = nullptr;
    std::size_t part_number_ = 0;
    std::size_t base_offset_;
    std::size_t position_ = 0;
};

}  // namespace platform::detail
