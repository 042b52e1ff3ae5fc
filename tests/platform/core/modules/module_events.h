// The journal in which the test libraries' module entries report their calls. The test program
// defines and exports it, so that the record outlives every library that writes to it.
#pragma once

#include <string>
#include <vector>

#include <platform/module.h>
#include <platform/types.h>

// Called by a test library's entry: "<module>:attach", "<module>:detach", ...
extern "C" PLATFORM_EXPORT_SYMBOL void RecordModuleEvent(const char* module, DWORD reason);

namespace module_test {

// The events recorded so far, oldest first; taking them empties the journal.
std::vector<std::string> TakeModuleEvents();

}  // namespace module_test
