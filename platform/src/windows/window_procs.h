// The default processing of each kind of window: what a window does with a message that no
// attached object handles.
#pragma once

#include "platform/messages.h"
#include "windows/window_record.h"

namespace platform::detail {

// Buttons: a click focuses and clicks; Space clicks the focused button.
LRESULT ButtonProc(WindowRecord& button, UINT message, WPARAM wParam, LPARAM lParam);
// Edits: a click focuses with the caret where it lands; typed characters follow the edit's rules;
// the caret keys, Backspace and Delete edit as a single-line edit does.
LRESULT EditProc(WindowRecord& edit, UINT message, WPARAM wParam, LPARAM lParam);
// Dialogs: the close box and WM_CLOSE become the command IDCANCEL.
LRESULT DialogProc(WindowRecord& dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Message boxes: a button's command, or the close box where the style has a cancel answer, ends
// the box with that answer.
LRESULT MessageBoxProc(WindowRecord& box, UINT message, WPARAM wParam, LPARAM lParam);

// Clicks a button as a person does: an auto radio button checks itself and unchecks the others
// of its group, an auto check box toggles, then the parent gets BN_CLICKED.
void ClickButton(HWND button);
// WM_COMMAND with the control's id and BN_CLICKED to `window`.
void SendCommand(HWND window, int id, HWND control);

}  // namespace platform::detail
