// A library whose entry accepts every call and reports it.
#include <platform/module.h>

#include "module_events.h"

extern "C" PLATFORM_EXPORT_SYMBOL BOOL DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    RecordModuleEvent("attaching", reason);
    return TRUE;
}
