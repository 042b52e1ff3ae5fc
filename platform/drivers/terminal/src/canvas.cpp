/*
 * Converts UTF-8 text to code points and writes them into the curses window cell by cell, dropping
 * what lies outside a canvas's clip. Text, captions and fills end in PutCell, line-drawing
 * characters in PutLine; these two test the clip and add the common attribute, so the methods
 * above them need no bounds checks. Positions and lengths are counted in code points, one to a
 * cell. Nothing here refreshes the terminal, so the caller must do that after drawing.
 */
#include "canvas.h"

#include <cwchar>

#include <platform/mnemonic.h>

namespace platform::terminal {

std::u32string Joined(std::initializer_list<std::u32string_view> parts)
{
    std::u32string joined;
    for (const std::u32string_view part : parts) joined.append(part);
    return joined;
}

std::u32string CodePoints(std::string_view utf8)
{
    std::u32string result;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = 1;
        char32_t value = lead;
        if (lead >= 0xF0 && lead < 0xF8) {
            length = 4;
            value = lead & 0x07u;
        } else if (lead >= 0xE0) {
            length = 3;
            value = lead & 0x0Fu;
        } else if (lead >= 0xC0) {
            length = 2;
            value = lead & 0x1Fu;
        } else if (lead >= 0x80) {
            value = U'?';  // a stray continuation byte
        }
        if (length > 1 && i + static_cast<std::size_t>(length) > utf8.size()) {
            result.push_back(U'?');
            break;
        }
        // The lead byte's payload bits move up six places for each continuation byte: C3 A9 starts
        // as 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9. The length check above keeps these reads
        // inside the text; a sequence cut off at its end becomes one question mark.
        for (int k = 1; k < length; ++k)
            value = (value << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        result.push_back(value);
        i += static_cast<std::size_t>(length);
    }
    return result;
}

std::string Utf8Of(std::u32string_view text)
{
    // The reverse packing, six bits to each continuation byte: 0xE9 gives 0xC0 | 3 and 0x80 |
    // 0x29, the bytes C3 A9.
    std::string result;
    for (char32_t c : text) {
        if (c < 0x80) {
            result.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (c >> 6)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (c >> 12)));
            result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (c >> 18)));
            result.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return result;
}

// The layer says what a caption shows; the canvas counts in characters, not bytes.
Caption CaptionOf(std::string_view text)
{
    const ShownText shown = ShowMnemonic(text);
    Caption caption{CodePoints(shown.text), -1};
    if (shown.mnemonic) {
        // The mnemonic arrives as a byte offset, so the characters before it are decoded and
        // counted: after one two-byte letter, offset 2 becomes index 1.
        caption.mnemonic =
            static_cast<int>(CodePoints(std::string_view(shown.text).substr(0, *shown.mnemonic)).size());
    }
    return caption;
}

void Canvas::PutCell(int row, int column, char32_t character, attr_t attribute) const
{
    if (!clip_.Contains(column, row)) return;
    // Control characters would move the terminal's cursor: they show as a space.
    const wchar_t shown[2] = {character < 0x20 || character == 0x7F ? L' ' : static_cast<wchar_t>(character),
                              L'\0'};
    // A wide cell takes its colour pair apart from its other attributes.
    const attr_t all = common_ | attribute;
    cchar_t cell;
    setcchar(&cell, shown, all & ~A_COLOR, static_cast<short>(PAIR_NUMBER(static_cast<int>(all))), nullptr);
    mvadd_wch(row, column, &cell);
}

void Canvas::Put(int row, int column, std::u32string_view text, attr_t attribute) const
{
    for (std::size_t i = 0; i < text.size(); ++i)
        PutCell(row, column + static_cast<int>(i), text[i], attribute);
}

void Canvas::Put(int row, int column, std::string_view utf8, attr_t attribute) const
{
    Put(row, column, CodePoints(utf8), attribute);
}

void Canvas::PutCaption(int row, int column, const Caption& caption, attr_t attribute) const
{
    for (std::size_t i = 0; i < caption.text.size(); ++i) {
        // A caption without a mnemonic holds -1, which equals no index, so nothing is underlined.
        const attr_t marked = static_cast<int>(i) == caption.mnemonic ? A_UNDERLINE : 0;
        PutCell(row, column + static_cast<int>(i), caption.text[i], attribute | marked);
    }
}

void Canvas::Fill(const CellRect& area, attr_t attribute) const
{
    for (int row = area.y; row < area.bottom(); ++row) {
        for (int column = area.x; column < area.right(); ++column) PutCell(row, column, U' ', attribute);
    }
}

// The ACS characters are chtype values that carry their own attribute bits, so they go through
// mvaddch instead of the wide-character path of PutCell.
void Canvas::PutLine(int row, int column, chtype line, attr_t attribute) const
{
    if (!clip_.Contains(column, row)) return;
    mvaddch(row, column, line | common_ | attribute);
}

void Canvas::Frame(const CellRect& area, attr_t attribute) const
{
    // Below two cells either way, opposite edges would share cells and the corners would overwrite
    // each other, so nothing is drawn.
    if (area.width < 2 || area.height < 2) return;
    const int right = area.right() - 1;
    const int bottom = area.bottom() - 1;
    for (int column = area.x + 1; column < right; ++column) {
        PutLine(area.y, column, ACS_HLINE, attribute);
        PutLine(bottom, column, ACS_HLINE, attribute);
    }
    for (int row = area.y + 1; row < bottom; ++row) {
        PutLine(row, area.x, ACS_VLINE, attribute);
        PutLine(row, right, ACS_VLINE, attribute);
    }
    PutLine(area.y, area.x, ACS_ULCORNER, attribute);
    PutLine(area.y, right, ACS_URCORNER, attribute);
    PutLine(bottom, area.x, ACS_LLCORNER, attribute);
    PutLine(bottom, right, ACS_LRCORNER, attribute);
}

int AlignedStart(int area_width, int width, Align align)
{
    // Five characters in ten cells start at 2 when centred and at 5 when right-aligned. A text as
    // wide as the area or wider starts at 0, which keeps its beginning in view.
    switch (align) {
        case Align::Centre:
            return width >= area_width ? 0 : (area_width - width) / 2;
        case Align::Right:
            return width >= area_width ? 0 : area_width - width;
        case Align::Left:
            break;
    }
    return 0;
}

std::u32string_view NextLine(std::u32string_view& rest, int width)
{
    // A width of at least 1 makes each call on a non-empty text consume something, so a caller
    // looping until `rest` is empty comes to an end. The returned line is a view into the caller's
    // text, which must outlive it.
    const auto limit = static_cast<std::size_t>(std::max(width, 1));
    std::size_t end = rest.find_first_of(U"\r\n");
    bool at_break = end != std::u32string_view::npos && end <= limit;
    if (!at_break) {
        end = std::min(limit, rest.size());
        if (end < rest.size()) {
            // The search includes the character just past the limit, so a word that fills the line
            // exactly stays whole: "one two" at width 3 gives "one", then "two". A space at index
            // 0 is passed over, as breaking there would give an empty line.
            const std::size_t space = rest.substr(0, end + 1).find_last_of(U' ');
            if (space != std::u32string_view::npos && space > 0) end = space;
        }
    }
    const std::u32string_view line = rest.substr(0, end);
    std::size_t next = end;
    if (at_break) {
        // A carriage return with its line feed counts as one break; taking them singly would add a
        // blank line.
        next += (rest[end] == U'\r' && end + 1 < rest.size() && rest[end + 1] == U'\n') ? 2 : 1;
    } else if (next < rest.size() && rest[next] == U' ') {
        ++next;
    }
    rest.remove_prefix(std::min(next, rest.size()));
    return line;
}

}  // namespace platform::terminal
