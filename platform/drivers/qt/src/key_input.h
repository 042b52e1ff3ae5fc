// Turns a key a person presses in one of the driver's windows into the input path's terms: the
// named keys (Tab, Shift+Tab, Enter, Esc, Space, the arrows, Backspace, Delete, Home, End) as key
// presses with Shift and Alt, and keys that make characters (with Alt held or not) as characters,
// which the layer types into an edit or takes as mnemonics. Keys with Ctrl or Meta, and keys the
// layer has no use for, are dropped.
#pragma once

#include <QString>
#include <Qt>

namespace platform::qt {

// Answers whether the key went to the layer (which accepts or refuses it).
bool DeliverKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

}  // namespace platform::qt
