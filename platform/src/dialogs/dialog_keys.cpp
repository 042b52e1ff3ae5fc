#include "dialogs/dialog_keys.h"

#include <algorithm>

#include "controls/radio_group.h"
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
        FocusDialogControl(next);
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

bool CanTakeArrow(const WindowRecord& button)
{
    return button.visible && button.enabled;
}

// Moves the focus to the next usable button of the focused radio button's group, wrapping, and
// clicks it there (which checks it and tells the dialog).
bool MoveInRadioGroup(HWND dialog, bool forward)
{
    WindowRecord* focus = FocusedControlOf(dialog);
    if (focus == nullptr || focus->kind != WindowKind::RadioButton) return false;
    const std::vector<HWND> group = RadioGroupOf(*focus);
    const auto count = static_cast<std::ptrdiff_t>(group.size());
    const auto position = std::find(group.begin(), group.end(), focus->handle) - group.begin();
    for (std::ptrdiff_t step = 1; step < count; ++step) {
        const std::ptrdiff_t index = ((position + (forward ? step : -step)) % count + count) % count;
        const HWND candidate = group[static_cast<std::size_t>(index)];
        const WindowRecord* record = FindRecord(candidate);
        if (record == nullptr || !CanTakeArrow(*record)) continue;
        FocusDialogControl(candidate);
        ClickButton(candidate);
        break;
    }
    return true;
}

}  // namespace

bool HandleDialogKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN) return false;
    const WindowRecord* top = FindRecord(TopLevelOf(message.hwnd));
    if (!IsDialogLike(top)) return false;
    const HWND dialog = top->handle;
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
            return MoveInRadioGroup(dialog, false);
        case VK_RIGHT:
        case VK_DOWN:
            return MoveInRadioGroup(dialog, true);
        default:
            return false;
    }
}

}  // namespace platform::detail
