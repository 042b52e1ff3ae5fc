// A shared library with an entry and resources of its own, which the plain library links to:
// loading the plain library must borrow neither.
#include <platform/module.h>

#include "module_events.h"

extern "C" PLATFORM_EXPORT_SYMBOL BOOL DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    RecordModuleEvent("dependency", reason);
    return TRUE;
}

extern "C" PLATFORM_EXPORT_SYMBOL int DependencyFunction()
{
    return 7;
}
