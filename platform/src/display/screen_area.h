// The screen that windows without an owner are placed on, and centring within an area.
#pragma once

#include "platform/geometry.h"

namespace platform::detail {

// The screen as the driver reports it, or 1024 x 768 pixels from (0, 0) when it reports none.
RECT ScreenArea();

// `size` centred in `area` (an owner window, or the screen), kept from leaving the screen at the
// top or the left.
RECT CentredIn(const RECT& area, SIZE size);

}  // namespace platform::detail
