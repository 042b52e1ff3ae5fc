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

}  // namespace

std::vector<HWND> RadioGroupFrom(const WindowRecord& first)
{
    std::vector<HWND> group;
    const std::vector<HWND>* siblings = SiblingsOf(first);
    if (siblings == nullptr) return group;
    auto it = std::find(siblings->begin(), siblings->end(), first.handle);
    for (; it != siblings->end(); ++it) {
        const WindowRecord* control = FindRecord(*it);
        if (control == nullptr) continue;
        if (control->group_start && control != &first) break;
        if (control->kind == WindowKind::RadioButton) group.push_back(control->handle);
    }
    return group;
}

std::vector<HWND> RadioGroupOf(const WindowRecord& control)
{
    const std::vector<HWND>* siblings = SiblingsOf(control);
    if (siblings == nullptr) return {};
    auto position = std::find(siblings->begin(), siblings->end(), control.handle);
    if (position == siblings->end()) return {};
    // Back to the control that starts the group (or the first control when none does).
    for (auto it = position;; --it) {
        const WindowRecord* candidate = FindRecord(*it);
        if ((candidate != nullptr && candidate->group_start) || it == siblings->begin()) {
            return candidate == nullptr ? std::vector<HWND>{} : RadioGroupFrom(*candidate);
        }
    }
}

void CheckOnlyInGroup(WindowRecord& button)
{
    for (HWND member : RadioGroupOf(button)) {
        if (WindowRecord* record = FindRecord(member)) SetChecked(*record, member == button.handle);
    }
    SetChecked(button, true);
}

}  // namespace platform::detail
