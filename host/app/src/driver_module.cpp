/*
 * Finds driver modules on disk and loads them on demand. DriverModuleSymbol takes the path from
 * DriverModulePath, loads the file and remembers the entry it found, so later calls for that path
 * return at once. Failures are thrown as HostStartError with the path in the text.
 */
#include "hostapp/driver_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include <platform/module.h>

#include "hostapp/network_test_host.h"

namespace hostapp {

// Beside the program in a build tree; in the host's module folder once installed.
std::string DriverModulePath(const char* file)
{
    const std::filesystem::path folder =
        std::filesystem::path(platform::ExecutableModule()->path()).parent_path();
    // With the error code passed, a failed lookup does not throw but counts as absent, which leads
    // to the installed folder.
    std::error_code error;
    if (std::filesystem::exists(folder / file, error)) return (folder / file).string();
    return (folder / NETTEST_INSTALLED_DRIVER_DIR / file).lexically_normal().string();
}

bool DriverModulePresent(const char* file)
{
    std::error_code error;
    return std::filesystem::is_regular_file(DriverModulePath(file), error);
}

void ThrowWrongVersion(const char* file, const char* driver_name)
{
    throw HostStartError(std::string("the ") + driver_name + " driver in " + DriverModulePath(file) +
                         " is of another build; build the project again");
}

void* DriverModuleSymbol(const char* file, const char* entry_name, const char* driver_name)
{
    static std::mutex mutex;
    static std::map<std::string, void*> entries;
    // The lock is held through the loading, so threads that ask for the same module at once do not
    // each load it.
    const std::lock_guard lock(mutex);
    const std::string path = DriverModulePath(file);
    if (const auto known = entries.find(path); known != entries.end()) return known->second;

    const std::string what = std::string("the ") + driver_name + " driver";
    if (!DriverModulePresent(file))
        throw HostStartError(what + " is not installed: " + path + " is missing (this build has no " +
                             driver_name + " driver)");
    // RTLD_NODELETE: the module and the toolkit it brings stay until the process ends.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    // RTLD_NOW resolves the module's undefined symbols during loading, so a missing one is
    // reported here with its reason and not in the middle of a run.
    if (handle == nullptr) {
        const char* why = dlerror();
        throw HostStartError(what + " cannot be loaded from " + path + ": " +
                             (why != nullptr ? why : "unknown error"));
    }
    void* entry = dlsym(handle, entry_name);
    if (entry == nullptr) throw HostStartError(what + " in " + path + " lacks its entry " + entry_name);
    // Only success is remembered; after a failure the next call tries again.
    entries.emplace(path, entry);
    return entry;
}

}  // namespace hostapp
