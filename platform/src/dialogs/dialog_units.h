// Dialog units and pixels. A horizontal dialog unit is a quarter of the font's average character
// width, a vertical one an eighth of its height; both come from the driver, which measures the
// font, or from the layer's own estimate when the driver gives none.
#pragma once

#include <string>

#include "platform/geometry.h"

namespace platform::detail {

// The estimate: for a font of p points at 96 dots per inch the em is p * 96 / 72 pixels; the
// average character width is taken as half an em and the height as 1.15 em, rounded. Arial 9
// points thus gives 6 by 14 pixels.
SIZE EstimatedBaseUnits(int points);
SIZE DialogBaseUnits(const std::string& face, int points);
RECT DialogUnitsToPixels(const RECT& units, SIZE base_units);

}  // namespace platform::detail
