// The dialog manager's keys: Tab and Shift+Tab, Enter, Esc, the arrow keys within a group and the
// mnemonics, for the controls of a dialog or a message box.
#pragma once

#include "platform/messages.h"

namespace platform::detail {

// Handles a key of a dialog or message box; false when the message is not one (it then goes to the
// focused window as usual).
bool HandleDialogKey(const MSG& message);

}  // namespace platform::detail
