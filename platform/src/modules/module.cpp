// Modules: the executable and the shared libraries loaded by path, their entries, the module state
// with its current resource handle and the chain of extension modules.
//
// The registry of open modules: the executable, opened once and never closed, and the libraries
// loaded by path with their load counts. One recursive mutex serialises loading, because a
// module entry may itself load or query modules while the registry is busy with its library.
#include "platform/module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>
#include <vector>

#include "modules/loaded_module.h"
#include "modules/module_lifetime.h"
#include "modules/module_registry.h"

namespace platform {

namespace {

struct LibraryRecord {
    std::unique_ptr<detail::LoadedModule> module;
    int loads = 0;
};

struct Registry {
    std::recursive_mutex mutex;
    std::vector<LibraryRecord> libraries;

    LibraryRecord* FindByHandle(void* handle)
    {
        auto found = std::find_if(libraries.begin(), libraries.end(),
                                  [handle](const LibraryRecord& r) { return r.module->handle() == handle; });
        return found == libraries.end() ? nullptr : &*found;
    }
    LibraryRecord* FindByModule(HINSTANCE module)
    {
        auto found = std::find_if(libraries.begin(), libraries.end(),
                                  [module](const LibraryRecord& r) { return r.module.get() == module; });
        return found == libraries.end() ? nullptr : &*found;
    }
    void Erase(HINSTANCE module)
    {
        std::erase_if(libraries, [module](const LibraryRecord& r) { return r.module.get() == module; });
    }
};

// Never destroyed: libraries may still be unloaded while the process exits.
Registry& TheRegistry()
{
    static Registry* const registry = new Registry;
    return *registry;
}

std::string ExecutablePath()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string("(executable)");
}

std::string LoaderError()
{
    const char* error = dlerror();
    return error ? error : "unknown loader error";
}

// Forgets a library in the module state, takes it out of the registry and closes it, on every
// exit from the scope: after a detach, and after an attach that refused or threw, unless Keep()
// says that the load succeeded.
class UnlistOnExit {
public:
    UnlistOnExit(Registry& registry, HINSTANCE module) : registry_(registry), module_(module) {}
    ~UnlistOnExit()
    {
        if (keep_) return;
        detail::ForgetModuleInState(module_);
        registry_.Erase(module_);
    }
    UnlistOnExit(const UnlistOnExit&) = delete;
    UnlistOnExit& operator=(const UnlistOnExit&) = delete;
    void Keep() { keep_ = true; }

private:
    Registry& registry_;
    HINSTANCE module_;
    bool keep_ = false;
};

}  // namespace

HINSTANCE ExecutableModule()
{
    static detail::LoadedModule* const executable = [] {
        void* handle = dlopen(nullptr, RTLD_NOW);
        if (handle == nullptr) throw ModuleError("cannot open the executable: " + LoaderError());
        return new detail::LoadedModule(ExecutablePath(), handle);
    }();
    return executable;
}

namespace {

// With the registry's mutex held: a string look-up asks this for every module on its path.
bool IsOpen(Registry& registry, HINSTANCE module)
{
    return module != nullptr && (module == ExecutableModule() || registry.FindByModule(module) != nullptr);
}

}  // namespace

bool detail::IsLoadedModule(HINSTANCE module)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return IsOpen(registry, module);
}

const ResourceTable* detail::LoadedResources(HINSTANCE module)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return IsOpen(registry, module) ? &module->resources() : nullptr;
}

const detail::DecodedStrings* detail::LoadedStrings(HINSTANCE module)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // Every module the registry knows, the executable included, was opened as a LoadedModule.
    return IsOpen(registry, module) ? &static_cast<const LoadedModule*>(module)->strings() : nullptr;
}

void* detail::FindSymbolOfLoadedModule(HINSTANCE module, const char* name)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return IsOpen(registry, module) ? module->FindSymbol(name) : nullptr;
}

HINSTANCE LoadModule(const std::string& path)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw ModuleError("cannot load " + path + ": " + LoaderError());
    if (LibraryRecord* known = registry.FindByHandle(handle)) {
        dlclose(handle);  // the record keeps the reference of the first load
        ++known->loads;
        return known->module.get();
    }

    auto module = std::make_unique<detail::LoadedModule>(path, handle);
    HINSTANCE instance = module.get();
    const ModuleEntry entry = module->entry();
    registry.libraries.push_back({std::move(module), 1});
    UnlistOnExit unless_attached(registry, instance);
    if (entry && !entry(instance, DLL_PROCESS_ATTACH, nullptr)) {
        throw ModuleError(path + ": the module entry refused to attach (DllMain answered 0)");
    }
    unless_attached.Keep();
    return instance;
}

void FreeModule(HINSTANCE module)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (module != nullptr && module == ExecutableModule())
        throw ModuleError("the executable cannot be freed");
    LibraryRecord* record = registry.FindByModule(module);
    if (record == nullptr) throw ModuleError("cannot free a module handle that names no loaded library");
    if (--record->loads > 0) return;

    const ModuleEntry entry = record->module->entry();
    UnlistOnExit after_detach(registry, module);  // also when the entry throws
    if (entry) entry(module, DLL_PROCESS_DETACH, nullptr);
}

}  // namespace platform

HINSTANCE AfxLoadLibrary(LPCTSTR path)
{
    if (path == nullptr) return nullptr;
    try {
        return platform::LoadModule(path);
    } catch (const platform::ModuleError&) {
        return nullptr;
    }
}

BOOL AfxFreeLibrary(HINSTANCE module)
{
    try {
        platform::FreeModule(module);
        return TRUE;
    } catch (const platform::ModuleError&) {
        return FALSE;
    }
}

void* GetProcAddress(HINSTANCE module, LPCTSTR name)
{
    return platform::detail::FindSymbolOfLoadedModule(module, name);
}
