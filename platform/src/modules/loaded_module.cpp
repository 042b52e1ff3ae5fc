// Symbol ownership comes from the loader itself: dlinfo gives the module's own link map, dladdr1
// the link map of the object that defines an address; a symbol counts only when the two agree.
#include "modules/loaded_module.h"

#include <dlfcn.h>
#include <link.h>

#include <utility>

namespace platform::detail {

namespace {

std::string LoaderError()
{
    const char* error = dlerror();
    return error ? error : "unknown loader error";
}

const link_map* OwnLinkMap(void* handle, const std::string& path)
{
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) {
        throw ModuleError(path + ": the loader does not describe the module: " + LoaderError());
    }
    return map;
}

template <class Function>
Function AsFunction(void* symbol)
{
    // Object and function pointers share one representation on this platform (dlsym relies on it).
    return reinterpret_cast<Function>(symbol);
}

}  // namespace

void LoadedModule::Closer::operator()(void* handle) const
{
    dlclose(handle);
}

LoadedModule::LoadedModule(std::string path, void* handle) : path_(std::move(path)), handle_(handle)
{
    own_map_ = OwnLinkMap(handle, path_);
    if (auto resources = AsFunction<ModuleResourcesFunction>(FindSymbol(PLATFORM_MODULE_RESOURCES_SYMBOL))) {
        std::size_t size = 0;
        const unsigned char* bytes = resources(&size);
        try {
            resources_ = ResourceTable::Parse(Bytes(reinterpret_cast<const std::byte*>(bytes), size));
        } catch (const ResourceFormatError& error) {
            throw ModuleError(path_ + ": the module's resources are malformed: " + error.what());
        }
        strings_ = DecodedStrings(resources_);
    }
    entry_ = AsFunction<ModuleEntry>(FindSymbol("DllMain"));
}

void* LoadedModule::FindSymbol(const char* name) const
{
    if (name == nullptr) return nullptr;
    dlerror();
    void* symbol = dlsym(handle_.get(), name);
    if (symbol == nullptr) return nullptr;
    Dl_info info{};
    void* owner = nullptr;
    if (dladdr1(symbol, &info, &owner, RTLD_DL_LINKMAP) == 0) return nullptr;
    return static_cast<const link_map*>(owner) == own_map_ ? symbol : nullptr;
}

}  // namespace platform::detail
