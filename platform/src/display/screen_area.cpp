/*
 * Asks the driver for the screen on each call and centres rectangles against it.
 */
#include "display/screen_area.h"

#include <algorithm>
#include <optional>

#include "platform/driver.h"

namespace platform::detail {

RECT ScreenArea()
{
    constexpr RECT kAssumedScreen{0, 0, 1024, 768};
    const std::optional<RECT> screen = CurrentDriver().ScreenArea();
    return screen ? *screen : kAssumedScreen;
}

RECT CentredIn(const RECT& area, SIZE size)
{
    const RECT screen = ScreenArea();
    // For a screen from 0, a window 800 wide in an area from 100 to 500 gets max(0, -100) = 0.
    const LONG left = std::max<LONG>(screen.left, area.left + (area.right - area.left - size.cx) / 2);
    const LONG top = std::max<LONG>(screen.top, area.top + (area.bottom - area.top - size.cy) / 2);
    return RECT{left, top, left + size.cx, top + size.cy};
}

}  // namespace platform::detail
