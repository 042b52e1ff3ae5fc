// The module entry: registration with the class library at load, release at unload.
#include <new>

#include <platform/extension_module.h>
#include <platform/module.h>

#include "module/extension_record.h"
#include "nettest/export.h"

namespace nettest {

namespace {

AFX_EXTENSION_MODULE extension_record;

BOOL Attach(HINSTANCE instance)
{
    if (AfxInitExtensionModule(extension_record, instance) == 0) {
        return 0;
    }
    // The registration object belongs to the class library's chain, which deletes it at detach.
    // Without it the load still succeeds, only the module is not on the chain.
    static_cast<void>(new (std::nothrow) CDynLinkLibrary(extension_record, FALSE));
    return 1;
}

}  // namespace

AFX_EXTENSION_MODULE& ExtensionRecord()
{
    return extension_record;
}

}  // namespace nettest

extern "C" TRAVIK_NETTEST_API BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/)
{
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            return nettest::Attach(instance);
        case DLL_PROCESS_DETACH:
            AfxTermExtensionModule(nettest::ExtensionRecord(), FALSE);
            return 1;
        default:
            return 1;
    }
}
