// A library whose entry registers in the chain and then refuses to attach, as an extension
// module does whose set-up failed half-way.
#include <platform/extension_module.h>
#include <platform/module.h>

#include "module_events.h"

namespace {
AFX_EXTENSION_MODULE refusing_module;
}

extern "C" PLATFORM_EXPORT_SYMBOL BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    RecordModuleEvent("refusing", reason);
    if (reason == DLL_PROCESS_ATTACH && AfxInitExtensionModule(refusing_module, instance)) {
        new CDynLinkLibrary(refusing_module);
    }
    return FALSE;
}
