// UTF-16 decoding with surrogate pairing, and UTF-8 encoding of the code points.
#include "resources/utf16.h"

namespace platform::detail {

namespace {

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Continuation bytes carry six bits each, so the shifts step by six and the lead byte takes the
// rest: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t code_point)
{
    auto put = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (code_point < 0x80) {
        put(code_point);
    } else if (code_point < 0x800) {
        put(0xC0 | (code_point >> 6));
        put(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        put(0xE0 | (code_point >> 12));
        put(0x80 | ((code_point >> 6) & 0x3F));
        put(0x80 | (code_point & 0x3F));
    } else {
        put(0xF0 | (code_point >> 18));
        put(0x80 | ((code_point >> 12) & 0x3F));
        put(0x80 | ((code_point >> 6) & 0x3F));
        put(0x80 | (code_point & 0x3F));
    }
}

}  // namespace

std::optional<std::size_t> Utf16LeToUtf8(Bytes units, std::string* out)
{
    const std::size_t count = units.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t unit = Utf16UnitAt(units, i);
        char32_t code_point = unit;
        if (IsHighSurrogate(unit)) {
            // Tested before i advances, so the index returned is that of the high surrogate; at
            // the last unit the count test stops a read past the end.
            if (i + 1 == count || !IsLowSurrogate(Utf16UnitAt(units, i + 1))) return i;
            const char16_t low = Utf16UnitAt(units, ++i);
            // Each half carries ten bits on top of the 0x10000 base: D83D DE00 gives 0x10000 +
            // 0xF400 + 0x200 = U+1F600.
            code_point = 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{low} - 0xDC00);
        } else if (IsLowSurrogate(unit)) {
            // A valid pair is consumed whole above, so a low surrogate met here has no high one
            // before it.
            return i;
        }
        if (out) AppendUtf8(*out, code_point);
    }
    return std::nullopt;
}

}  // namespace platform::detail
