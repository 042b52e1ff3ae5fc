// Turns a key a person presses in one of the driver's windows into the input path's terms: the
// dialog keys (Tab, Shift+Tab, Enter, Esc, Space, the arrows) as key presses, Backspace and
// printable characters as typed text. Keys the layer has no use for are dropped.
#pragma once

#include <QString>
#include <Qt>

namespace platform::qt {

// Answers whether the key went to the layer (which accepts or refuses it).
bool DeliverKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

}  // namespace platform::qt
