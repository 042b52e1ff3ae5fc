// Dialog units and pixels. A horizontal dialog unit is a quarter of the font's average character
// width, a vertical one an eighth of its height. The driver measures the font (FontBaseUnits); a
// driver that only measures text (TextExtent) gets the average width by Windows' rule; with no
// measurement at all the layer estimates.
#pragma once

#include <string>

#include "platform/geometry.h"

namespace platform::detail {

// The letters whose average width is the font's: A to Z, a to z.
inline constexpr const char* kAverageWidthSample = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Windows' rounding of the average width from the width of the 52 letters: (width / 26 + 1) / 2.
LONG AverageWidthOfSample(LONG sample_width);
// The estimate: for a font of p points at 96 dots per inch the em is p * 96 / 72 pixels; the 52
// letters are taken as 0.58 em wide on average (a sans-serif's), rounded by Windows' rule, and the
// height as 1.15 em, rounded. Arial 9 points thus gives 7 by 14 pixels.
SIZE EstimatedBaseUnits(int points);
SIZE DialogBaseUnits(const std::string& face, int points);
// Each of x, y, width and height is scaled on its own and rounded (as MulDiv rounds): the pixel
// width of a control is that of its width in units wherever it is placed.
RECT DialogUnitsToPixels(const RECT& units, SIZE base_units);

}  // namespace platform::detail
