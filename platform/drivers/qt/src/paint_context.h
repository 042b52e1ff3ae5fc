// What painting a window's children needs beside each child's own record: the style and palette
// the driver draws with, the window's font and base units, where the keyboard focus is, and which
// push button Enter would press.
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
    // A focused push button of the window takes Enter itself, else the window's default push
    // button does: that one carries the default mark, as no other may. Null: Enter presses none.
    HWND enter_button = nullptr;
};

}  // namespace platform::qt
