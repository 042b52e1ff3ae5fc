// What painting a window's children needs beside each child's own record: the style and palette
// the driver draws with, the window's font and base units, and where the keyboard focus is.
#pragma once

#include <QFont>
#include <QPalette>

#include <platform/geometry.h>
#include <platform/types.h>

class QStyle;
class QWidget;

namespace platform::qt {

struct PaintContext {
    QStyle* style = nullptr;
    const QWidget* widget = nullptr;  // the top-level view painted on, for the style's sake
    QPalette palette;
    QFont font;       // the top-level window's font
    SIZE base_units;  // pixels per 4 horizontal and 8 vertical dialog units
    HWND focus = nullptr;
};

}  // namespace platform::qt
