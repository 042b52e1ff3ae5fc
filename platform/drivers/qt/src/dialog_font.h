// The fonts of the layer's windows as Qt fonts, and their dialog base units.
//
// A font of the layer is named by face and size in points; the driver draws it at the pixel size
// those points have at 96 dots per inch, the resolution the layer's pixel rectangles assume, so a
// dialog looks the same on every screen and the base units do not depend on the screen either.
#pragma once

#include <QFont>

#include <string>

#include <platform/control_container.h>
#include <platform/geometry.h>

namespace platform::qt {

// The pixel size of a font of `points` points at 96 dots per inch, rounded.
int PixelSizeOfPoints(int points);

// A dialog's font; a window that names none (a message box) gets the face the dialogs use,
// Arial 9 points.
QFont DialogFont(const std::string& face, int points);

// A contained control's font with its weight and its italic, underline and strike-out flags.
QFont ControlQFont(const ControlFont& font);

// The average width of "A".."Z" "a".."z" rounded, and the character height, in pixels.
SIZE BaseUnitsOf(const QFont& font);

// A layer's text as the driver lays it out: a "\r\n" line end as a single '\n'.
QString LinesOf(const std::string& text);

// The width of the widest line of `text` (see LinesOf) and the height of all of them, in pixels,
// as drawing the text without wrapping lays it out.
SIZE TextExtentOf(const QFont& font, const QString& text);

}  // namespace platform::qt
