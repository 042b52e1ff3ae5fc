// Moving the focus among a dialog's controls as the dialog manager does.
#pragma once

#include "windows/window_record.h"

namespace platform::detail {

// A control that shows and is enabled itself.
bool IsUsable(const WindowRecord& control);
// A control that Tab may stop at: WS_TABSTOP, visible and enabled.
bool IsTabStop(const WindowRecord& control);
HWND FirstTabStop(HWND dialog);
// The next (or, backward, the previous) tab stop after `from`, wrapping; from the start (or the
// end) when `from` is not a control of the dialog; nullptr when the dialog has none.
HWND NextTabStop(HWND dialog, HWND from, bool backward);
// The next (or previous) control of `from`'s group, wrapping within the group, that is visible and
// enabled and can hold the focus; `from` itself when there is no other; nullptr for no control.
HWND NextInGroup(HWND from, bool backward);
// The first default push button of the dialog, or nullptr.
WindowRecord* DefaultPushButton(HWND dialog);
// Focuses the control; an edit gets its whole text selected.
void FocusDialogControl(HWND control);
// Focuses the control as the keyboard does (Tab, the arrows, a mnemonic): as FocusDialogControl,
// and an automatic radio button that was not checked checks itself and tells its dialog.
void FocusByKeyboard(HWND control);

}  // namespace platform::detail
