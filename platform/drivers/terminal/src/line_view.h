// What a terminal too small for the dialog shows: a notice of the size it needs, then the window
// in front as lines, one control a line (the station indicators side by side), scrolled so that
// the focused control shows. Every key works as in the full view, and so do clicks on a line.
#pragma once

#include <platform/geometry.h>

#include "scene.h"
#include "window_drawer.h"

namespace platform::terminal {

// `screen`: the whole terminal; `needed`: the columns and rows the windows need.
void DrawLineView(HWND front, const CellRect& screen, SIZE needed, const DrawContext& context, Scene& scene);

}  // namespace platform::terminal
