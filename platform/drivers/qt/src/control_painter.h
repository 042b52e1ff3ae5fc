// Draws one child window of the layer from its record, with the style's primitives: labels with
// their alignment and word wrap, group boxes, push buttons (the one Enter presses marked as the
// default), radio buttons and check boxes with their check state, edits with their text,
// selection and caret, and contained controls from their appearance (fore and back colours, a
// raised, inset or no bevel, the caption in its font at the left, the centre or the right).
// The control with the keyboard focus shows a focus frame.
// Everything drawn comes from the record; nothing is remembered between paints.
#pragma once

#include <QPoint>
#include <QRect>

#include <platform/window_view.h>

#include "paint_context.h"

class QPainter;

namespace platform::qt {

// Paints `control` into `rect` (its place in the painter's coordinates), clipped to that rect.
void PaintControl(QPainter& painter, const PaintContext& context, const WindowInfo& control,
                  const QRect& rect);
// The character boundary of the edit's text nearest to `point`, as PaintControl draws the edit in
// `rect` (both in the same coordinates): where a click there puts the caret.
int EditCaretAt(const PaintContext& context, const WindowInfo& edit, const QRect& rect, QPoint point);

}  // namespace platform::qt
