// Where a child window lies in its top-level window's view, so that a change of one control
// repaints that control's rectangle and not the whole window.
#pragma once

#include <QRect>

#include <optional>

#include <platform/types.h>

namespace platform::qt {

// The rectangle of `window` in the client area of `top_level` (which the view shows from its
// origin), or nullopt when it is not a window inside `top_level`.
std::optional<QRect> AreaInTopLevel(HWND window, HWND top_level);

}  // namespace platform::qt
