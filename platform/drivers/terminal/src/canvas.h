// Drawing on the terminal's screen inside a clip rectangle: text cut at the clip's edges, frames
// of line-drawing characters, filled areas. A common attribute (dimmed, for a window under a
// message box) is added to everything drawn.
#pragma once

#include "curses_api.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "cells.h"

namespace platform::terminal {

// A caption's text as shown, by the layer's rule (platform::ShowMnemonic): without its marks, the
// marked character (the mnemonic) to be underlined.
struct Caption {
    std::u32string text;
    int mnemonic = -1;  // the index in `text` of the marked character, or -1
};
Caption CaptionOf(std::string_view text);
std::u32string CodePoints(std::string_view utf8);
std::string Utf8Of(std::u32string_view text);
// The parts one after the other. Texts are put together by appending: g++ 12 warns falsely
// (-Wrestrict) at -O2 where a literal is added to a string temporary.
std::u32string Joined(std::initializer_list<std::u32string_view> parts);

class Canvas {
public:
    Canvas(const CellRect& clip, attr_t common) : clip_(clip), common_(common) {}

    Canvas Clipped(const CellRect& area) const { return Canvas(clip_.Intersection(area), common_); }
    Canvas WithAttribute(attr_t extra) const { return Canvas(clip_, common_ | extra); }

    void Put(int row, int column, std::u32string_view text, attr_t attribute) const;
    void Put(int row, int column, std::string_view utf8, attr_t attribute) const;
    // A caption with its mnemonic underlined.
    void PutCaption(int row, int column, const Caption& caption, attr_t attribute) const;
    void Fill(const CellRect& area, attr_t attribute) const;
    // The frame around `area`'s edge cells.
    void Frame(const CellRect& area, attr_t attribute) const;

private:
    void PutCell(int row, int column, char32_t character, attr_t attribute) const;
    void PutLine(int row, int column, chtype line, attr_t attribute) const;

    CellRect clip_;
    attr_t common_;
};

// Where a text of `width` cells starts in `area_width` cells for an alignment.
enum class Align { Left, Centre, Right };
int AlignedStart(int area_width, int width, Align align);

// Lines of at most `width` cells, broken at spaces (a word too long for a line between
// characters) and at every line break of the text.
std::u32string_view NextLine(std::u32string_view& rest, int width);

}  // namespace platform::terminal
