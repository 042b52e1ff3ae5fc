// Modules: the running executable and the shared libraries loaded into the process.
//
// A module handle (HINSTANCE) names a loaded module and reaches its embedded resources. Loading a
// library by path opens it, finds its exported module entry "DllMain" and calls it with
// DLL_PROCESS_ATTACH; an entry that answers 0 makes the load fail and the library is closed again.
// A library without an entry loads as a plain library. Freeing calls the entry with
// DLL_PROCESS_DETACH first. Loads are counted: only the first load attaches, only the last free
// detaches.
//
// A module gets its resources from the build: add_resources(target file.rc) compiles the script
// and embeds the bytes, which the module then exports as PlatformModuleResources.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/resource_format.h"
#include "platform/types.h"

inline constexpr DWORD DLL_PROCESS_DETACH = 0;
inline constexpr DWORD DLL_PROCESS_ATTACH = 1;
inline constexpr DWORD DLL_THREAD_ATTACH = 2;
inline constexpr DWORD DLL_THREAD_DETACH = 3;

// The module entry a library may export under the name "DllMain".
using ModuleEntry = BOOL (*)(HINSTANCE instance, DWORD reason, LPVOID reserved);

// The symbol through which a module hands over its embedded resource bytes.
#define PLATFORM_MODULE_RESOURCES_SYMBOL "PlatformModuleResources"
using ModuleResourcesFunction = const unsigned char* (*)(std::size_t* size);

namespace platform {

class PLATFORM_API ModuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Module {
public:
    virtual ~Module() = default;
    // The file the module was loaded from; for the executable, its own path.
    virtual const std::string& path() const = 0;
    // The module's embedded resources; empty when it has none.
    virtual const ResourceTable& resources() const = 0;
    // An exported function or object defined in this module itself (not in one it depends on),
    // or nullptr.
    virtual void* FindSymbol(const char* name) const = 0;
};

// The running executable.
PLATFORM_API HINSTANCE ExecutableModule();

// Loads a library, attaching it on its first load. Throws ModuleError with the path and the reason.
PLATFORM_API HINSTANCE LoadModule(const std::string& path);

// Releases one load; the last one detaches the library and closes it. Unknown handles are refused
// with ModuleError.
PLATFORM_API void FreeModule(HINSTANCE module);

}  // namespace platform

// The class library's own spelling of the same operations: null or FALSE on failure.
PLATFORM_API HINSTANCE AfxLoadLibrary(LPCTSTR path);
PLATFORM_API BOOL AfxFreeLibrary(HINSTANCE module);
PLATFORM_API void* GetProcAddress(HINSTANCE module, LPCTSTR name);
