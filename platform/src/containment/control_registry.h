// Making contained controls through the registry of control classes.
#pragma once

#include <string>

#include "platform/control_container.h"

namespace platform::detail {

struct WindowRecord;

// Makes a new control of `class_id` the one the window hosts. Throws ControlError when
// containment is not enabled, the class is not registered, or the factory fails.
void HostContainedControl(WindowRecord& record, const std::string& class_id, Bytes persisted_state);

}  // namespace platform::detail
