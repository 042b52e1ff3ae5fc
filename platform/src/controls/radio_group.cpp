/*
 * Works out groups from the parent's child list on each call, so nothing has to be kept in step
 * when controls come or go. One step finds the run of controls around or after a given one, and a
 * second keeps only its radio buttons. Checking a button then walks that list and sets every
 * member's state.
 */
#include "controls/radio_group.h"

#include <algorithm>

#include "windows/window_manager.h"

namespace platform::detail {
namespace {

const std::vector<HWND>* SiblingsOf(const WindowRecord& control)
{
    const WindowRecord* parent = FindRecord(control.parent);
    return parent == nullptr ? nullptr : &parent->children;
}

// With children A (group start), B, C (group start), a run from A is A, B. `first` must be the
// window's own record, not a copy: its address is what keeps its own group_start from ending the
// run at once.
std::vector<HWND> GroupRunFrom(const WindowRecord& first)
{
    std::vector<HWND> run;
    const std::vector<HWND>* siblings = SiblingsOf(first);
    if (siblings == nullptr) return run;
    auto it = std::find(siblings->begin(), siblings->end(), first.handle);
    for (; it != siblings->end(); ++it) {
        const WindowRecord* control = FindRecord(*it);
        if (control == nullptr) continue;
        if (control->group_start && control != &first) break;
        run.push_back(control->handle);
    }
    return run;
}

// Filters by kind but keeps creation order, which gives DDX_Radio its indexes.
std::vector<HWND> RadioButtonsOf(const std::vector<HWND>& run)
{
    std::vector<HWND> buttons;
    for (HWND member : run) {
        const WindowRecord* control = FindRecord(member);
        if (control != nullptr && control->kind == WindowKind::RadioButton) buttons.push_back(member);
    }
    return buttons;
}

}  // namespace

std::vector<HWND> GroupRunOf(const WindowRecord& control)
{
    const std::vector<HWND>* siblings = SiblingsOf(control);
    if (siblings == nullptr) return {};
    auto position = std::find(siblings->begin(), siblings->end(), control.handle);
    if (position == siblings->end()) return {};
    // Back to the control that starts the group (or the first control when none does).
    for (auto it = position;; --it) {
        // The test for begin() comes before the loop's --it, so the walk cannot step off the front
        // of the list.
        const WindowRecord* candidate = FindRecord(*it);
        if ((candidate != nullptr && candidate->group_start) || it == siblings->begin()) {
            return candidate == nullptr ? std::vector<HWND>{} : GroupRunFrom(*candidate);
        }
    }
}

std::vector<HWND> RadioGroupFrom(const WindowRecord& first)
{
    return RadioButtonsOf(GroupRunFrom(first));
}

std::vector<HWND> RadioGroupOf(const WindowRecord& control)
{
    return RadioButtonsOf(GroupRunOf(control));
}

void CheckOnlyInGroup(WindowRecord& button)
{
    for (HWND member : RadioGroupOf(button)) {
        if (WindowRecord* record = FindRecord(member)) SetChecked(*record, member == button.handle);
    }
    // Covers a button the loop did not reach, such as one without a parent, whose group comes back
    // empty.
    SetChecked(button, true);
}

}  // namespace platform::detail
