/*
 * Decides which control of a dialog gets the focus next, and moves it there. NextTabStop and
 * NextInGroup only search, over the dialog's children and over one group, and return a handle;
 * FocusDialogControl and FocusByKeyboard then change the focus. Both of these look the record up
 * after the focus has moved and check that it arrived before they select text or click.
 */
#include "dialogs/dialog_navigation.h"

#include <algorithm>

#include "controls/radio_group.h"
#include "platform/styles.h"
#include "text/utf8.h"
#include "windows/window_manager.h"
#include "windows/window_procs.h"

namespace platform::detail {
namespace {

// The index `step` places on from `index` in a ring of `count`.
std::ptrdiff_t Wrapped(std::ptrdiff_t index, std::ptrdiff_t step, std::ptrdiff_t count)
{
    // The remainder of a negative number is negative in C++, hence the second step: from index 0
    // back one in a ring of 5, -1 becomes 4. The count must not be zero.
    return ((index + step) % count + count) % count;
}

}  // namespace

bool IsUsable(const WindowRecord& control)
{
    return control.visible && control.enabled;
}

bool IsTabStop(const WindowRecord& control)
{
    return control.tab_stop && IsUsable(control);
}

// A null start matches no child, so the search begins just before the first one.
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
    // Takes as many steps as there are controls, so `from` itself is tried last: from index 2 of 3
    // the order is 0, 1, 2. A lone tab stop is therefore its own successor.
    for (std::ptrdiff_t step = 0; step < count; ++step) {
        index = Wrapped(index, backward ? -1 : 1, count);
        const WindowRecord* candidate = FindRecord(controls[static_cast<std::size_t>(index)]);
        if (candidate != nullptr && IsTabStop(*candidate)) return candidate->handle;
    }
    return nullptr;
}

HWND NextInGroup(HWND from, bool backward)
{
    const WindowRecord* record = FindRecord(from);
    if (record == nullptr) return nullptr;
    const std::vector<HWND> run = GroupRunOf(*record);
    const auto count = static_cast<std::ptrdiff_t>(run.size());
    const auto position = std::find(run.begin(), run.end(), from) - run.begin();
    // Each step is measured from the starting position and stops short of a full round, so `from`
    // is not tried here but returned below as the fallback.
    for (std::ptrdiff_t step = 1; step < count; ++step) {
        const HWND candidate =
            run[static_cast<std::size_t>(Wrapped(position, backward ? -step : step, count))];
        const WindowRecord* control = FindRecord(candidate);
        if (control != nullptr && IsUsable(*control) && IsOperable(control->kind)) return candidate;
    }
    return from;
}

// Whether the button is visible or enabled is not checked; a caller that presses it must test
// that, as the Enter key handling does.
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
    // Selects only if the edit really holds the focus now. The end of the selection is a count of
    // characters, not the byte length of the text.
    if (record != nullptr && record->kind == WindowKind::Edit && FocusedWindow() == control) {
        SetSelection(*record, 0, CharacterCount(record->text));
    }
}

void FocusByKeyboard(HWND control)
{
    FocusDialogControl(control);
    const WindowRecord* record = FindRecord(control);
    if (record == nullptr || FocusedWindow() != control) return;
    // The kind is tested too, because the same low style bits can mean something else on another
    // kind of window. A button already checked is not clicked again.
    if ((record->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON && record->kind == WindowKind::RadioButton &&
        !record->checked) {
        ClickButton(control);
    }
}

}  // namespace platform::detail
