#include "palette.h"

#include <cstdlib>

namespace platform::terminal {

namespace {

constexpr unsigned kHalf = 0x80;

bool NoColourAsked()
{
    // By the common convention, NO_COLOR set to any text but the empty one asks for no colour.
    const char* value = std::getenv("NO_COLOR");
    return value != nullptr && value[0] != '\0';
}

// Without colour: white and the cleared look are plain, cyan (linking) is reverse video, red
// (stopped) is bold and underlined, any other colour is dim.
attr_t MonochromeFace(COLORREF back)
{
    switch (NearestColour(back)) {
        case COLOR_WHITE:
            return A_NORMAL;
        case COLOR_CYAN:
            return A_REVERSE;
        case COLOR_RED:
            return A_BOLD | A_UNDERLINE;
        default:
            return A_DIM;
    }
}

}  // namespace

short NearestColour(COLORREF colour)
{
    const unsigned red = colour & 0xFFu;
    const unsigned green = (colour >> 8) & 0xFFu;
    const unsigned blue = (colour >> 16) & 0xFFu;
    // The curses colours are numbered by their red, green and blue bits.
    return static_cast<short>((red >= kHalf ? 1 : 0) | (green >= kHalf ? 2 : 0) | (blue >= kHalf ? 4 : 0));
}

Palette::Palette() : colour_(has_colors() && !NoColourAsked())
{
    if (!colour_) return;
    if (start_color() != OK || COLOR_PAIRS < 2) {
        colour_ = false;
        return;
    }
    use_default_colors();
}

bool Palette::CaptionVisible(COLORREF fore, COLORREF back)
{
    return NearestColour(fore) != NearestColour(back);
}

attr_t Palette::Pair(short foreground, short background)
{
    short& pair = pairs_[static_cast<std::size_t>(foreground * 8 + background)];
    if (pair == 0) {
        if (next_pair_ >= COLOR_PAIRS) return A_NORMAL;
        pair = next_pair_++;
        init_pair(pair, foreground, background);
    }
    return COLOR_PAIR(pair);
}

attr_t Palette::Indicator(COLORREF fore, COLORREF back)
{
    if (!colour_) return MonochromeFace(back);
    return Pair(NearestColour(fore), NearestColour(back));
}

}  // namespace platform::terminal
