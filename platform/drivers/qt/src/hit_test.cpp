/*
 * Searches the records from DescribeWindow depth first, each level from the last child to the
 * first, and skips a hidden child with its whole subtree.
 */
#include "hit_test.h"

#include <platform/window_view.h>

#include "qt_values.h"

namespace platform::qt {

namespace {

HWND ClickableDescendantAt(const WindowInfo& parent, QPoint point)
{
    for (auto it = parent.children.rbegin(); it != parent.children.rend(); ++it) {
        const std::optional<WindowInfo> child = DescribeWindow(*it);
        if (!child || !child->visible) continue;
        const QRect rect = ToQRect(child->pixels);
        if (!rect.contains(point)) continue;
        // What lies inside the child wins over the child itself; for a child at (10, 20) the point
        // (15, 28) becomes (5, 8).
        if (HWND inner = ClickableDescendantAt(*child, point - rect.topLeft())) return inner;
        if (IsOperable(child->kind)) return child->handle;
    }
    return nullptr;
}

}  // namespace

HWND ClickableChildAt(HWND top_level, QPoint point)
{
    const std::optional<WindowInfo> window = DescribeWindow(top_level);
    return window ? ClickableDescendantAt(*window, point) : nullptr;
}

}  // namespace platform::qt
