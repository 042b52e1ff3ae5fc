// The journal of module-entry calls, kept in the test program.
#include "module_events.h"

#include <utility>

namespace {

std::vector<std::string>& Journal()
{
    // Built on the first call rather than at program start, so an entry that reports during static
    // initialisation still finds a constructed vector.
    static std::vector<std::string> events;
    return events;
}

const char* ReasonName(DWORD reason)
{
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            return "attach";
        case DLL_PROCESS_DETACH:
            return "detach";
        case DLL_THREAD_ATTACH:
            return "thread-attach";
        case DLL_THREAD_DETACH:
            return "thread-detach";
        default:
            return "unknown";
    }
}

}  // namespace

extern "C" void RecordModuleEvent(const char* module, DWORD reason)
{
    // The module name is copied into the event text, so the journal keeps no pointer into a
    // library that may be unloaded later.
    Journal().push_back(std::string(module) + ":" + ReasonName(reason));
}

std::vector<std::string> module_test::TakeModuleEvents()
{
    return std::exchange(Journal(), {});
}
