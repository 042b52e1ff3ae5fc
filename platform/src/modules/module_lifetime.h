// What the module state does when a library goes away: it must keep no reference to it.
#pragma once

#include "platform/types.h"

namespace platform::detail {

// Deletes the chain registrations that the library left behind and moves the current resource
// handle back to the executable if it named the library. Called after the detach, before close.
void ForgetModuleInState(HINSTANCE module);

}  // namespace platform::detail
