// Reading and writing the panel's record text. The text is split at ';' into `key=value` entries
// after the header; each key has one reader, and a table of seen keys catches duplicates and
// missing keys. Every fault names the key or entry at fault.
#include "panel/panel_state.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <optional>

namespace platform::panel {
namespace {

constexpr std::string_view kHeader = "panel:";
constexpr std::string_view kVersion = "1";

[[noreturn]] void Fail(const std::string& what)
{
    throw ControlError("panel state: " + what);
}

// The text in quotes, with bytes that would not show (a stray NUL, say) written as \xNN.
std::string Quoted(std::string_view text)
{
    std::string quoted = "'";
    for (const char c : text) {
        // The cast matters where char is signed: a byte of 0x80 or above would be negative, pass
        // the test below 0x20 and be escaped. As it is, such bytes are copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            std::array<char, 8> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02X", byte);
            quoted += escaped.data();
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

// A decimal number of digits only, within [low, high].
int ParseNumber(std::string_view text, int low, int high, std::string_view what)
{
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars reads a leading minus sign for an int, so without this test "-0" would pass as 0.
    // Leading zeros are accepted: "009" reads as 9.
    const bool digits_only = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    // On overflow from_chars reports an error and leaves value at 0. Without the error test a
    // weight of 99999999999 would be taken as 0, which lies in its range.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (!digits_only || error != std::errc{} || stop != end || value < low || value > high) {
        Fail(std::string(what) + " must be a number from " + std::to_string(low) + " to " +
             std::to_string(high) + ", not " + Quoted(text));
    }
    return value;
}

bool ParseFlag(std::string_view text, std::string_view what)
{
    if (text != "0" && text != "1") {
        Fail(std::string(what) + " must be 0 or 1, not " + Quoted(text));
    }
    return text == "1";
}

COLORREF ParseColour(std::string_view text, std::string_view key)
{
    COLORREF value = 0;
    const char* end = text.data() + text.size();
    // Exactly six digits keep the value within 0xFFFFFF. The digits are read as one number with no
    // swapping of bytes, so FFFF00 becomes 0x00FFFF00, which is cyan. Lower-case digits are
    // accepted too, though Hex6 writes upper case.
    const bool hex_only =
        text.size() == 6 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
    if (!hex_only || std::from_chars(text.data(), end, value, 16).ptr != end) {
        Fail(std::string(key) + " must be six hex digits, not " + Quoted(text));
    }
    return value;
}

// Splits `text` at `separator`; empty pieces are kept.
template <std::size_t N>
std::optional<std::array<std::string_view, N>> SplitExactly(std::string_view text, char separator)
{
    std::array<std::string_view, N> pieces;
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t cut = text.find(separator);
        const bool last = i + 1 == N;
        // One test refuses both too few and too many pieces: a separator must be found for every
        // piece but the last, and none may remain in the last. With N = 3, "a,b" fails at i = 1,
        // where no separator is left, and "a,b,c,d" fails at i = 2, where one still is.
        if (last != (cut == std::string_view::npos)) {
            return std::nullopt;
        }
        pieces[i] = text.substr(0, cut);
        text.remove_prefix(last ? text.size() : cut + 1);
    }
    return pieces;
}

ControlFont ParseFont(std::string_view text)
{
    const auto fields = SplitExactly<7>(text, ',');
    if (!fields) {
        Fail("font must be name,points,weight,italic,underline,strike,charset, not " + Quoted(text));
    }
    const auto& f = *fields;
    if (f[0].empty()) {
        Fail("font name is empty");
    }
    // The values are positional and must stay in the order that FormatPanelState writes. Braces
    // evaluate them from left to right, so the leftmost faulty field is the one reported.
    return ControlFont{std::string(f[0]),
                       ParseNumber(f[1], 1, 72, "font points"),
                       ParseNumber(f[2], 0, 1000, "font weight"),
                       ParseFlag(f[3], "font italic"),
                       ParseFlag(f[4], "font underline"),
                       ParseFlag(f[5], "font strike-out"),
                       ParseNumber(f[6], 0, 255, "font charset")};
}

// Each name stands at the index equal to its enumerator's number: "raised" at 1 is Bevel::Raised.
// ParseName casts the index to the enum and FormatPanelState indexes with the enum, so a change of
// order in either must be made in both.
constexpr std::array<std::string_view, 3> kBevelNames = {"none", "raised", "inset"};
constexpr std::array<std::string_view, 3> kAlignmentNames = {"left", "centre", "right"};

template <typename Enum>
Enum ParseName(std::string_view text, const std::array<std::string_view, 3>& names, std::string_view key)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (text == names[i]) {
            return static_cast<Enum>(i);
        }
    }
    Fail(std::string(key) + " must be " + std::string(names[0]) + ", " + std::string(names[1]) + " or " +
         std::string(names[2]) + ", not " + Quoted(text));
}

// The enumerators index both kKeyNames and the seen table of ParsePanelState, so their order must
// match the names below. kKeyCount stays last because it gives the size of both arrays. A new key
// also needs a case in ReadValue and an entry in FormatPanelState.
enum Key : std::size_t { kCaption, kFont, kFore, kBack, kBevel, kAlign, kKeyCount };
constexpr std::array<std::string_view, kKeyCount> kKeyNames = {"caption", "font",  "fore",
                                                               "back",    "bevel", "align"};

Key KeyNamed(std::string_view name)
{
    for (std::size_t i = 0; i < kKeyNames.size(); ++i) {
        if (name == kKeyNames[i]) {
            return static_cast<Key>(i);
        }
    }
    Fail("unknown key " + Quoted(name));
}

void ReadValue(PanelState& state, Key key, std::string_view value)
{
    switch (key) {
        case kCaption:
            state.caption = std::string(value);
            break;
        case kFont:
            state.font = ParseFont(value);
            break;
        case kFore:
            state.fore_colour = ParseColour(value, "fore");
            break;
        case kBack:
            state.back_colour = ParseColour(value, "back");
            break;
        case kBevel:
            state.bevel = ParseName<Bevel>(value, kBevelNames, "bevel");
            break;
        case kAlign:
            state.alignment = ParseName<Alignment>(value, kAlignmentNames, "align");
            break;
        // KeyNamed cannot return this value; it is listed only so that the switch names every
        // enumerator.
        case kKeyCount:
            break;
    }
}

// What follows the header: the entries, each introduced by ';'.
std::string_view SkipHeader(std::string_view text)
{
    if (!text.starts_with(kHeader)) {
        Fail("it must begin with 'panel:1'");
    }
    text.remove_prefix(kHeader.size());
    // The version runs up to the first ';' or to the end, and is compared whole, so "panel:12;..."
    // is refused as version 12 rather than read as 1 with text after it.
    const std::string_view version = text.substr(0, text.find(';'));
    if (version != kVersion) {
        Fail("unsupported version " + Quoted(version) + " (expected 1)");
    }
    // The result is either empty or begins with ';', which the loop in ParsePanelState relies on
    // when it drops one character without looking at it.
    return text.substr(version.size());
}

// Applies the limits of the parser to a state about to be written. The two sets of limits must
// change together, or FormatPanelState could write text that ParsePanelState refuses.
void RequireRepresentable(const PanelState& state)
{
    const ControlFont& font = state.font;
    if (state.caption.find(';') != std::string::npos) {
        Fail("caption " + Quoted(state.caption) + " holds ';'");
    }
    if (font.name.empty() || font.name.find_first_of(",;") != std::string::npos) {
        Fail("font name " + Quoted(font.name) + " is empty or holds ',' or ';'");
    }
    if (font.points < 1 || font.points > 72 || font.weight < 0 || font.weight > 1000 || font.charset < 0 ||
        font.charset > 255) {
        Fail("font points, weight or charset out of range");
    }
    // Hex6 pads to six digits but does not cut to six, so 0x1000000 would come out as seven and
    // ParseColour would refuse it.
    if (state.fore_colour > 0xFFFFFF || state.back_colour > 0xFFFFFF) {
        Fail("a colour value above FFFFFF");
    }
    // The cast turns a negative number into a very large one, so a single comparison covers both
    // ends. It also keeps the name lookups in FormatPanelState inside their arrays.
    if (static_cast<std::size_t>(state.bevel) >= kBevelNames.size() ||
        static_cast<std::size_t>(state.alignment) >= kAlignmentNames.size()) {
        Fail("bevel or alignment out of range");
    }
}

std::string Hex6(COLORREF colour)
{
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%06X", static_cast<unsigned>(colour));
    return text.data();
}

std::string Flag(bool on)
{
    return on ? "1" : "0";
}

}  // namespace

PanelState ParsePanelState(std::string_view text)
{
    std::string_view rest = SkipHeader(text);
    // A failure throws away this local state, so a caller never sees a half-read one. On success
    // all six fields come from the text, since every key is required.
    PanelState state;
    std::array<bool, kKeyCount> seen{};
    while (!rest.empty()) {
        rest.remove_prefix(1);  // the ';' that introduces the entry
        const std::string_view entry = rest.substr(0, rest.find(';'));
        rest.remove_prefix(entry.size());
        // Only the first '=' separates key from value, so "caption=a=b" gives the caption "a=b",
        // and "caption=" gives an empty one.
        const std::size_t equals = entry.find('=');
        if (equals == std::string_view::npos) {
            Fail(entry.empty() ? "empty entry (a stray ';')" : "entry " + Quoted(entry) + " has no '='");
        }
        const Key key = KeyNamed(entry.substr(0, equals));
        // Checked before the value is read, so a repeated key is reported as such even when its
        // second value is malformed.
        if (seen[key]) {
            Fail("key " + Quoted(kKeyNames[key]) + " given twice");
        }
        seen[key] = true;
        ReadValue(state, key, entry.substr(equals + 1));
    }
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (!seen[i]) {
            Fail("key " + Quoted(kKeyNames[i]) + " is missing");
        }
    }
    return state;
}

std::string FormatPanelState(const PanelState& state)
{
    // Must come first: the code below writes caption and font name as they are and uses the enums
    // as indexes without checking.
    RequireRepresentable(state);
    const ControlFont& font = state.font;
    std::string text = "panel:1;caption=" + state.caption;
    text += ";font=" + font.name + "," + std::to_string(font.points) + "," + std::to_string(font.weight) +
            "," + Flag(font.italic) + "," + Flag(font.underline) + "," + Flag(font.strike_out) + "," +
            std::to_string(font.charset);
    text += ";fore=" + Hex6(state.fore_colour) + ";back=" + Hex6(state.back_colour);
    text += ";bevel=" + std::string(kBevelNames[static_cast<std::size_t>(state.bevel)]);
    text += ";align=" + std::string(kAlignmentNames[static_cast<std::size_t>(state.alignment)]);
    return text;
}

}  // namespace platform::panel
