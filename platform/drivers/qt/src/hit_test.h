// Which child window of a top-level window a mouse click lands on.
//
// Only controls a person clicks take the click (buttons, radio buttons, check boxes, edits):
// labels, group boxes and contained indicators let it through to what lies beneath, as the
// windows they stand for do. The topmost visible one wins; whether it is enabled is for the
// input path to judge.
#pragma once

#include <QPoint>

#include <platform/types.h>

namespace platform::qt {

// The control under `point` (client coordinates of `top_level`), or nullptr.
HWND ClickableChildAt(HWND top_level, QPoint point);

}  // namespace platform::qt
