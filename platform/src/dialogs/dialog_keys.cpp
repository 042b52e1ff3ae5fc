#include "dialogs/dialog_keys.h"

#include "dialogs/dialog_mnemonics.h"
#include "dialogs/dialog_navigation.h"
#include "input/input_flags.h"
#include "message_boxes/message_box_style.h"
#include "platform/styles.h"
#include "windows/window_manager.h"
#include "windows/window_procs.h"

namespace platform::detail {
namespace {

bool IsDialogLike(const WindowRecord* top)
{
    return top != nullptr && (top->kind == WindowKind::Dialog || top->kind == WindowKind::MessageBox);
}

// The focused control, when it is one of this dialog's.
WindowRecord* FocusedControlOf(HWND dialog)
{
    WindowRecord* focus = FindRecord(FocusedWindow());
    return focus != nullptr && focus->parent == dialog ? focus : nullptr;
}

void MoveByTab(HWND dialog, bool backward)
{
    WindowRecord* focus = FocusedControlOf(dialog);
    if (HWND next = NextTabStop(dialog, focus == nullptr ? nullptr : focus->handle, backward))
        FocusByKeyboard(next);
}

// A focused push button takes Enter itself; otherwise the default push button does, and a dialog
// without one gets IDOK.
void PressEnter(HWND dialog)
{
    WindowRecord* focus = FocusedControlOf(dialog);
    if (focus != nullptr && focus->kind == WindowKind::PushButton && focus->enabled) {
        SendCommand(dialog, focus->id, focus->handle);
        return;
    }
    if (WindowRecord* default_button = DefaultPushButton(dialog)) {
        if (default_button->enabled) SendCommand(dialog, default_button->id, default_button->handle);
        return;
    }
    SendCommand(dialog, IDOK, nullptr);
}

void PressEscape(const WindowRecord& top)
{
    std::optional<int> answer = IDCANCEL;
    if (top.kind == WindowKind::MessageBox) answer = CancelAnswerOf(top.message_box_type);
    if (!answer) return;
    WindowRecord* button = ChildWithId(top.handle, *answer);
    SendCommand(top.handle, *answer, button == nullptr ? nullptr : button->handle);
}

bool WantsCharacters(const WindowRecord* focus)
{
    return focus != nullptr && focus->kind == WindowKind::Edit;
}

// An edit keeps the arrows for its caret; from anything else they move the focus to the previous
// or next control of the group that can take it, wrapping within the group. A radio button reached
// so checks itself.
bool MoveInGroup(HWND dialog, bool forward)
{
    WindowRecord* focus = FocusedControlOf(dialog);
    if (WantsCharacters(focus)) return false;
    if (focus == nullptr) return true;
    if (HWND next = NextInGroup(focus->handle, !forward); next != nullptr && next != focus->handle)
        FocusByKeyboard(next);
    return true;
}

// A character goes to an edit as typed, unless Alt is held; anywhere else it is a mnemonic.
bool PressCharacter(HWND dialog, const MSG& message)
{
    if (message.message == WM_CHAR && WantsCharacters(FocusedControlOf(dialog))) return false;
    GoToMnemonic(dialog, static_cast<char32_t>(message.wParam));
    return true;
}

}  // namespace

bool HandleDialogKey(const MSG& message)
{
    const bool is_character = message.message == WM_CHAR || message.message == WM_SYSCHAR;
    if (message.message != WM_KEYDOWN && !is_character) return false;
    const WindowRecord* top = FindRecord(TopLevelOf(message.hwnd));
    if (!IsDialogLike(top)) return false;
    const HWND dialog = top->handle;
    if (is_character) return PressCharacter(dialog, message);
    const bool shift = (message.lParam & kShiftHeld) != 0;
    switch (message.wParam) {
        case VK_TAB:
            MoveByTab(dialog, shift);
            return true;
        case VK_RETURN:
            PressEnter(dialog);
            return true;
        case VK_ESCAPE:
            PressEscape(*top);
            return true;
        case VK_LEFT:
        case VK_UP:
            return MoveInGroup(dialog, false);
        case VK_RIGHT:
        case VK_DOWN:
            return MoveInGroup(dialog, true);
        default:
            return false;
    }
}

}  // namespace platform::detail
