// The attributes things are drawn with: colours where the terminal has them and the person has
// not asked for none (NO_COLOR), else reverse, bold and underline, so that an indicator's state
// still shows.
#pragma once

#include "curses_api.h"

#include <array>

#include <platform/types.h>

namespace platform::terminal {

class Palette {
public:
    // Reads the terminal's abilities and NO_COLOR; call after the screen is set up.
    Palette();

    bool in_colour() const { return colour_; }
    // An indicator's face: its back colour behind its caption in its fore colour.
    attr_t Indicator(COLORREF fore, COLORREF back);
    // Whether an indicator's caption can be seen on its face.
    static bool CaptionVisible(COLORREF fore, COLORREF back);

private:
    attr_t Pair(short foreground, short background);

    bool colour_ = false;
    std::array<short, 64> pairs_{};  // the colour pair made for foreground * 8 + background, or 0
    short next_pair_ = 1;
};

// The nearest of the terminal's eight colours (COLOR_BLACK ... COLOR_WHITE) to a colour value
// 0x00BBGGRR.
short NearestColour(COLORREF colour);

}  // namespace platform::terminal
