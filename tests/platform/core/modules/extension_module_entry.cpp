// The entry of an extension module, in the form a component's entry takes: register in the chain
// at attach, leave it at detach. Built as several test libraries; EXTENSION_NAME names each, and
// FORGETS_TO_LEAVE builds one that never takes its registration back.
#include <platform/extension_module.h>
#include <platform/module.h>

#include "module_events.h"

namespace {
AFX_EXTENSION_MODULE extension_module;
}

extern "C" PLATFORM_EXPORT_SYMBOL BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    RecordModuleEvent(EXTENSION_NAME, reason);
    if (reason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(extension_module, instance)) return FALSE;
        new CDynLinkLibrary(extension_module);
    } else if (reason == DLL_PROCESS_DETACH) {
#ifndef FORGETS_TO_LEAVE
        AfxTermExtensionModule(extension_module);
#endif
    }
    return TRUE;
}
