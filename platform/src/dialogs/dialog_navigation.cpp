#include "dialogs/dialog_navigation.h"

#include <algorithm>

#include "text/utf8.h"
#include "windows/window_manager.h"

namespace platform::detail {

bool IsTabStop(const WindowRecord& control)
{
    return control.tab_stop && control.visible && control.enabled;
}

HWND FirstTabStop(HWND dialog)
{
    return NextTabStop(dialog, nullptr, false);
}

HWND NextTabStop(HWND dialog, HWND from, bool backward)
{
    const WindowRecord* record = FindRecord(dialog);
    if (record == nullptr || record->children.empty()) return nullptr;
    const std::vector<HWND>& controls = record->children;
    const auto count = static_cast<std::ptrdiff_t>(controls.size());
    const auto found = std::find(controls.begin(), controls.end(), from);
    // Without a starting control, begin just before the first (or just after the last).
    std::ptrdiff_t index = found == controls.end() ? (backward ? count : -1) : found - controls.begin();
    for (std::ptrdiff_t step = 0; step < count; ++step) {
        index = ((backward ? index - 1 : index + 1) % count + count) % count;
        const WindowRecord* candidate = FindRecord(controls[static_cast<std::size_t>(index)]);
        if (candidate != nullptr && IsTabStop(*candidate)) return candidate->handle;
    }
    return nullptr;
}

WindowRecord* DefaultPushButton(HWND dialog)
{
    const WindowRecord* record = FindRecord(dialog);
    if (record == nullptr) return nullptr;
    for (HWND child : record->children) {
        WindowRecord* control = FindRecord(child);
        if (control != nullptr && control->kind == WindowKind::PushButton && control->is_default)
            return control;
    }
    return nullptr;
}

void FocusDialogControl(HWND control)
{
    SetFocusTo(control);
    WindowRecord* record = FindRecord(control);
    if (record != nullptr && record->kind == WindowKind::Edit && FocusedWindow() == control) {
        SetSelection(*record, 0, CharacterCount(record->text));
    }
}

}  // namespace platform::detail
