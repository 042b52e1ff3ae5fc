/*
 * Copies text character by character, keeping printable ASCII and valid UTF-8 and writing every
 * other byte as an escape. SequenceLength decides what counts as valid, AppendEscape writes the
 * rest, and Printable counts and cuts.
 */
#include "sim/printable.h"

#include <cstdio>

namespace sim {
namespace {

// The length of the UTF-8 sequence that starts at `at`, or 0 when it is not a valid one.
std::size_t SequenceLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned int lowest_second = 0x80;
    unsigned int highest_second = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // A lower second byte would be an overlong form of a character below U+0800.
        if (lead == 0xE0) lowest_second = 0xA0;
        if (lead == 0xED) highest_second = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // The same for characters below U+10000; the next line stops at U+10FFFF, the last code
        // point.
        if (lead == 0xF0) lowest_second = 0x90;
        if (lead == 0xF4) highest_second = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid, and this keeps the loop below inside
    // it.
    if (at + length > text.size()) return 0;
    for (std::size_t index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[at + index]);
        const unsigned int low = index == 1 ? lowest_second : 0x80;
        const unsigned int high = index == 1 ? highest_second : 0xBF;
        if (next < low || next > high) return 0;
    }
    // C1 control characters (U+0080 to U+009F) act on terminals too.
    if (lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) return 0;
    return length;
}

void AppendEscape(std::string& out, unsigned char byte)
{
    switch (byte) {
        case '\t':
            out += "\\t";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        default:
            break;
    }
    // Four characters such as \x1B and the closing zero.
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned int>(byte));
    out += escape;
}

}  // namespace

std::string Printable(std::string_view text, std::size_t max_characters)
{
    std::string out;
    std::size_t characters = 0;
    std::size_t at = 0;
    while (at < text.size() && characters < max_characters) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x7F) {
            out += static_cast<char>(byte);
            ++at;
        } else if (const std::size_t length = byte >= 0x80 ? SequenceLength(text, at) : 0; length > 0) {
            out.append(text.substr(at, length));
            at += length;
        } else {
            // Only this one byte is consumed, so reading resumes at the next byte and a valid
            // character after a broken one survives.
            AppendEscape(out, byte);
            ++at;
        }
        // A whole UTF-8 sequence or a whole escape counts as one, so neither is ever split by the
        // cut, but the output may hold more bytes than max_characters.
        ++characters;
    }
    if (at < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

// Quotes inside the text are not escaped, and the note of a cut stands inside the closing quote.
std::string Quoted(std::string_view text, std::size_t max_characters)
{
    // Appended rather than added to literals: g++ 12 warns falsely (-Wrestrict) at -O2 on that.
    std::string quoted(1, '"');
    quoted += Printable(text, max_characters);
    quoted += '"';
    return quoted;
}

}  // namespace sim
