// Draws a top-level window's client area from the layer's records: the background, a message
// box's icon and message, and every visible child in creation order (later children on top, so a
// group box never hides the controls inside it).
#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <platform/window_view.h>

class QPainter;
class QStyle;
class QWidget;

namespace platform::qt {

// `dirty` limits the work to the children that intersect it: the rectangles of the controls that
// changed, not the box around them all.
void PaintTopLevel(QPainter& painter, QStyle& style, const QWidget& widget, const WindowInfo& window,
                   const QRegion& dirty);
// Where a click at `point` (client coordinates of `window`) puts the caret of `edit`, one of its
// controls, as PaintTopLevel draws it.
int EditCaretAt(QStyle& style, const QWidget& widget, const WindowInfo& window, const WindowInfo& edit,
                QPoint point);

}  // namespace platform::qt
