// Moving the focus among a dialog's controls as the dialog manager does.
#pragma once

#include "windows/window_record.h"

namespace platform::detail {

// A control that Tab may stop at: WS_TABSTOP, visible and enabled.
bool IsTabStop(const WindowRecord& control);
HWND FirstTabStop(HWND dialog);
// The next (or, backward, the previous) tab stop after `from`, wrapping; from the start (or the
// end) when `from` is not a control of the dialog; nullptr when the dialog has none.
HWND NextTabStop(HWND dialog, HWND from, bool backward);
// The first default push button of the dialog, or nullptr.
WindowRecord* DefaultPushButton(HWND dialog);
// Focuses the control; an edit gets its whole text selected.
void FocusDialogControl(HWND control);

}  // namespace platform::detail
