#include "child_area.h"

#include <platform/window_view.h>

#include "qt_values.h"

namespace platform::qt {

std::optional<QRect> AreaInTopLevel(HWND window, HWND top_level)
{
    std::optional<WindowInfo> info = DescribeWindow(window);
    if (!info || window == top_level) return std::nullopt;
    QRect area = ToQRect(info->pixels);
    // A child's rectangle is in its parent's client coordinates: add the parents' offsets.
    for (HWND parent = info->parent; parent != top_level; parent = info->parent) {
        info = DescribeWindow(parent);
        if (!info) return std::nullopt;
        area.translate(info->pixels.left, info->pixels.top);
    }
    return area;
}

}  // namespace platform::qt
