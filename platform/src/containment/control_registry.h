// Making contained controls through the registry of control classes.
#pragma once

#include <memory>
#include <string>

#include "platform/control_container.h"

namespace platform::detail {

// A new control of `class_id` for `window`. Throws ControlError when containment is not enabled,
// the class is not registered, or the factory fails.
std::unique_ptr<ContainedControl> MakeContainedControl(const std::string& class_id, HWND window,
                                                       Bytes persisted_state);

}  // namespace platform::detail
