// Controls: the predefined kinds of window (buttons, radio groups, edits, labels) and what each
// does with a message. Here: push buttons and radio buttons.
#include "controls/radio_group.h"
#include "messages/dispatch.h"
#include "platform/styles.h"
#include "windows/window_manager.h"
#include "windows/window_procs.h"

namespace platform::detail {

void SendCommand(HWND window, int id, HWND control)
{
    SendToWindow(window, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                 reinterpret_cast<LPARAM>(control));
}

void ClickButton(HWND button)
{
    WindowRecord* record = FindRecord(button);
    if (record == nullptr) return;
    switch (record->style & BS_TYPEMASK) {
        case BS_AUTORADIOBUTTON:
            CheckOnlyInGroup(*record);
            break;
        case BS_AUTOCHECKBOX:
            SetChecked(*record, !record->checked);
            break;
        default:
            break;
    }
    if (record->parent != nullptr) SendCommand(record->parent, record->id, button);
}

LRESULT ButtonProc(WindowRecord& button, UINT message, WPARAM wParam, LPARAM /*lParam*/)
{
    switch (message) {
        case WM_LBUTTONDOWN:
            SetFocusTo(button.handle);
            return 0;
        case WM_LBUTTONUP:
            ClickButton(button.handle);
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE) ClickButton(button.handle);
            return 0;
        default:
            return 0;
    }
}

}  // namespace platform::detail
