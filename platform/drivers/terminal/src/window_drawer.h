// Draws a top-level window of the layer (a dialog or a message box) and its controls from its
// records: the frame with the caption and close box, group boxes, labels, buttons, fields and
// contained controls, each in the cells its pixels cover.
#pragma once

#include <platform/window_view.h>

#include "canvas.h"
#include "palette.h"
#include "scene.h"

namespace platform::terminal {

struct DrawContext {
    Canvas canvas;  // the screen, dimmed for a window that does not take input
    Palette* palette = nullptr;
    HWND focus = nullptr;
    HWND enter_button = nullptr;  // the push button that Enter presses: marked as the default
    bool takes_input = false;     // the window in front, whose caret shows
    bool busy = false;            // the wait cursor shows

    // The same, drawing only inside `area`.
    DrawContext Within(const CellRect& area) const
    {
        DrawContext inside = *this;
        inside.canvas = canvas.Clipped(area);
        return inside;
    }
};

// `client`: the cells of the window's client area; the frame goes round it.
void DrawTopLevel(const WindowInfo& window, const CellRect& client, const DrawContext& context, Scene& scene);

// The text a control shows on one line: a radio button's mark and caption, a push button in its
// brackets, ... as the line view lists it.
std::u32string MarkOf(const WindowInfo& control, bool enter_button);

}  // namespace platform::terminal
