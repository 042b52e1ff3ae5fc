/*
 * Runs the network test dialog out of modules loaded at run time and reports how it ended.
 * RunNetworkTestDialog loads the strings and the component, looks up one of two factories by name,
 * lets it build a dialog on the caller's manager and shows it modally. ProgramModules supplies the
 * two paths, starting from the running executable's folder. A module that cannot be loaded, a
 * missing factory or a factory that makes nothing ends in a HostStartError.
 */
#include "hostapp/network_test_host.h"

#include <filesystem>
#include <memory>

#include <nettest/factories.h>
#include <platform/module.h>

namespace hostapp {
namespace {

// One load of a module by path, freed when it goes out of scope.
class LoadedModule {
public:
    explicit LoadedModule(const std::string& path)
    {
        // If loading throws, the constructor never completes and the destructor does not run, so
        // FreeModule never sees the handle of a failed load.
        try {
            handle_ = platform::LoadModule(path);
        } catch (const platform::ModuleError& error) {
            throw HostStartError(std::string("cannot load a module: ") + error.what());
        }
    }
    ~LoadedModule() { platform::FreeModule(handle_); }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    HINSTANCE handle() const { return handle_; }

private:
    HINSTANCE handle_ = nullptr;
};

NetTestDialogFactory FindFactory(const LoadedModule& component, const char* name, const std::string& path)
{
    void* symbol = GetProcAddress(component.handle(), name);
    if (symbol == nullptr) throw HostStartError(path + " has no factory " + name);
    // The factories are exported as plain C functions of exactly this type.
    return reinterpret_cast<NetTestDialogFactory>(symbol);
}

}  // namespace

DialogRun RunNetworkTestDialog(GCTravikCommManager_Abstruct& manager, const DialogModules& modules,
                               bool variant, std::uint16_t start_unit, CWnd* parent)
{
    // Locals are destroyed in reverse order, so the strings module, loaded first, stays loaded
    // until the component has been freed.
    const LoadedModule strings(modules.strings_path);
    const LoadedModule component(modules.component_path);

    const char* factory_name = variant ? kNetTestVariantFactoryName : kNetTestFactoryName;
    const NetTestDialogFactory factory = FindFactory(component, factory_name, modules.component_path);
    GCNetNwTestDlg_Abstruct* made = nullptr;
    // A zero answer and a null pointer both count as failure; made starts as null so that a
    // factory which leaves it alone is caught too.
    if (factory(&manager, parent, &made) == 0 || made == nullptr) {
        throw HostStartError(std::string(factory_name) + " made no dialog");
    }
    // Deleted through the abstract class's virtual destructor, before the component is freed.
    const std::unique_ptr<GCNetNwTestDlg_Abstruct> dialog(made);

    dialog->SetUnitNo(start_unit);
    DialogRun run;
    run.end_code = dialog->DoModal();
    run.unit = dialog->GetCurrentUnitNo();
    return run;
}

DialogModules ProgramModules()
{
    constexpr const char* kStringsFile = "nettest-host-strings.so";
    const std::filesystem::path folder =
        std::filesystem::path(platform::ExecutableModule()->path()).parent_path();
    // The strings file alone decides the layout: if it lies beside the executable, the component
    // is expected there too, otherwise both paths point into the installed directories.
    if (std::filesystem::exists(folder / kStringsFile)) {
        return DialogModules{(folder / kStringsFile).string(), (folder / NETTEST_COMPONENT_FILE).string()};
    }
    return DialogModules{
        (folder / NETTEST_INSTALLED_STRINGS_DIR / kStringsFile).lexically_normal().string(),
        (folder / NETTEST_INSTALLED_COMPONENT_DIR / NETTEST_COMPONENT_FILE).lexically_normal().string()};
}

}  // namespace hostapp
