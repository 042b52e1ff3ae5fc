// Groups: a group runs from a control with WS_GROUP up to the next control with WS_GROUP, in
// creation order. The arrow keys move within the run, whatever the kinds of its controls; a radio
// group is the run's radio buttons, whatever else lies between them.
#pragma once

#include <vector>

#include "windows/window_record.h"

namespace platform::detail {

// Every control of the group that `control` lies in, in creation order.
std::vector<HWND> GroupRunOf(const WindowRecord& control);
// The radio buttons of the group that starts at `first`.
std::vector<HWND> RadioGroupFrom(const WindowRecord& first);
// The radio buttons of the group that `control` lies in.
std::vector<HWND> RadioGroupOf(const WindowRecord& control);
// Checks the button and unchecks every other button of its group.
void CheckOnlyInGroup(WindowRecord& button);

}  // namespace platform::detail
