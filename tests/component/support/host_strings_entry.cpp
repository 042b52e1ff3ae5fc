// The entry of the tests' string module: it joins the chain of extension modules at load, as a
// host's resource module does, so that the dialog finds the host's texts along the chain.
#include <new>

#include <platform/extension_module.h>
#include <platform/module.h>

namespace {

AFX_EXTENSION_MODULE strings_module;

}  // namespace

extern "C" __attribute__((visibility("default"))) BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        if (AfxInitExtensionModule(strings_module, instance) == 0) {
            return 0;
        }
        static_cast<void>(new CDynLinkLibrary(strings_module, FALSE));
    } else if (reason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(strings_module, FALSE);
    }
    return 1;
}
