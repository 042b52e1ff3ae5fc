// The strings module's entry: it puts the module on the class library's chain of extension
// modules at load, so that the dialog's string look-ups reach it, and takes it off at unload.
#include <new>

#include <platform/extension_module.h>
#include <platform/module.h>

namespace {

AFX_EXTENSION_MODULE strings_module;

BOOL Attach(HINSTANCE instance)
{
    if (AfxInitExtensionModule(strings_module, instance) == 0) return FALSE;
    // The chain owns the registration object and deletes it at detach.
    static_cast<void>(new (std::nothrow) CDynLinkLibrary(strings_module, FALSE));
    return TRUE;
}

}  // namespace

extern "C" PLATFORM_EXPORT_SYMBOL BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/)
{
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            return Attach(instance);
        case DLL_PROCESS_DETACH:
            AfxTermExtensionModule(strings_module, FALSE);
            return TRUE;
        default:
            return TRUE;
    }
}
