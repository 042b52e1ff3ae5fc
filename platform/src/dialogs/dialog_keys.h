// The dialog manager's keys: Tab and Shift+Tab, Enter, Esc and the arrow keys of a radio group,
// for the controls of a dialog or a message box.
#pragma once

#include "platform/messages.h"

namespace platform::detail {

// Handles a key of a dialog or message box; false when the message is not one (it then goes to the
// focused window as usual).
bool HandleDialogKey(const MSG& message);

}  // namespace platform::detail
