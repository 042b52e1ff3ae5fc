#include "run_dialog.h"

#include <memory>

#include <nettest/factories.h>
#include <panel/registration.h>
#include <platform/control_container.h>
#include <platform/module.h>

namespace {

// One module loaded by path, freed on every way out.
class LoadedModule {
public:
    explicit LoadedModule(const char* path) : handle_(platform::LoadModule(path)) {}
    ~LoadedModule() { platform::FreeModule(handle_); }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    HINSTANCE handle() const { return handle_; }

private:
    HINSTANCE handle_;
};

}  // namespace

HostProcess::HostProcess()
{
    AfxEnableControlContainer();              // the dialog's indicators are contained controls
    platform::panel::RegisterPanelControl();  // ... of the panel control's class
}

DialogOutcome RunNetworkTestDialog(GCTravikCommManager_Abstruct& manager, std::uint16_t start_unit,
                                   CWnd* parent)
{
    DialogOutcome outcome;
    try {
        // The strings first: the dialog's own module holds none, every text comes from the chain.
        const LoadedModule strings(STRINGS_PATH);
        const LoadedModule component(COMPONENT_PATH);
        void* symbol = GetProcAddress(component.handle(), kNetTestFactoryName);
        if (symbol == nullptr) {
            outcome.error = "the component has no factory";
            return outcome;
        }
        const auto factory = reinterpret_cast<NetTestDialogFactory>(symbol);
        GCNetNwTestDlg_Abstruct* made = nullptr;
        if (factory(&manager, parent, &made) == 0 || made == nullptr) {
            outcome.error = "the factory made no dialog";
            return outcome;
        }
        // Deleted before the component is freed.
        const std::unique_ptr<GCNetNwTestDlg_Abstruct> dialog(made);
        dialog->SetUnitNo(start_unit);
        outcome.end_code = dialog->DoModal();
        outcome.unit = dialog->GetCurrentUnitNo();
    } catch (const platform::ModuleError& error) {
        outcome.error = error.what();
    }
    return outcome;
}
