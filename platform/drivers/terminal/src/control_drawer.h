// Draws one child control in its cells (see window_drawer.h).
#pragma once

#include <platform/window_view.h>

#include "scene.h"
#include "window_drawer.h"

namespace platform::terminal {

void DrawControl(const WindowInfo& control, const CellRect& cells, const DrawContext& context, Scene& scene);

}  // namespace platform::terminal
