// Counting and splitting UTF-8 text by characters (code points), as edits and their limits count.
#pragma once

#include <string>
#include <string_view>

namespace platform::detail {

inline bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

inline int CharacterCount(std::string_view text)
{
    int count = 0;
    for (char byte : text) count += IsContinuationByte(byte) ? 0 : 1;
    return count;
}

// The byte offset where character `index` begins; the text's size for an index at or past the end.
inline std::size_t ByteOffsetOf(std::string_view text, int index)
{
    int seen = 0;
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        if (IsContinuationByte(text[offset])) continue;
        if (seen == index) return offset;
        ++seen;
    }
    return text.size();
}

// The code points of a text, one at a time; malformed bytes come out as themselves.
inline char32_t NextCodePoint(std::string_view text, std::size_t& offset)
{
    const auto lead = static_cast<unsigned char>(text[offset++]);
    int follow = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t value = follow == 3   ? (lead & 0x07u)
                     : follow == 2 ? (lead & 0x0Fu)
                     : follow == 1 ? (lead & 0x1Fu)
                                   : lead;
    for (; follow > 0 && offset < text.size() && IsContinuationByte(text[offset]); --follow) {
        value = (value << 6) | (static_cast<unsigned char>(text[offset++]) & 0x3Fu);
    }
    return value;
}

inline std::string EncodeCodePoint(char32_t value)
{
    std::string out;
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        out += static_cast<char>(0xE0 | (value >> 12));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (value >> 18));
        out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
    return out;
}

}  // namespace platform::detail
