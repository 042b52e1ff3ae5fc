// Radio groups: a group runs from a control with WS_GROUP up to the next control with WS_GROUP,
// in creation order; only the radio buttons within that run belong to it, whatever else lies
// between them.
#pragma once

#include <vector>

#include "windows/window_record.h"

namespace platform::detail {

// The radio buttons of the group that starts at `first`.
std::vector<HWND> RadioGroupFrom(const WindowRecord& first);
// The radio buttons of the group that `control` lies in.
std::vector<HWND> RadioGroupOf(const WindowRecord& control);
// Checks the button and unchecks every other button of its group.
void CheckOnlyInGroup(WindowRecord& button);

}  // namespace platform::detail
