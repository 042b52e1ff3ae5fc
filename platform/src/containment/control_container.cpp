// Containment: the registry of control classes and the sites of contained controls.
//
// The registry of control classes, keyed by class id without regard to case, and the sites that
// window records give the controls they host.
#include "platform/control_container.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "containment/control_registry.h"
#include "platform/module_state.h"
#include "windows/window_classes.h"
#include "windows/window_manager.h"

namespace platform {
namespace {

// Folds the id to lower case, so "{AB...}" and "{ab...}" reach the same entry. Registering,
// removing and looking up all build their key here; a lookup with the raw id could miss a class
// registered in another case.
std::string RegistryKey(const std::string& class_id)
{
    std::string key = class_id;
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

std::map<std::string, ControlFactory>& Registry()
{
    // Built on first use and never deleted, so the map outlives static objects that register or
    // remove classes while they are destroyed.
    static auto* registry = new std::map<std::string, ControlFactory>;
    return *registry;
}

}  // namespace

// Both checks throw ControlError before the map is touched. Registering an id again replaces its
// earlier factory.
void RegisterControlClass(const std::string& class_id, ControlFactory factory)
{
    if (!detail::IsClassId(class_id)) {
        throw ControlError("\"" + class_id + "\" is not a class id ({XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX})");
    }
    if (!factory) throw ControlError("the factory for control class " + class_id + " is empty");
    Registry()[RegistryKey(class_id)] = std::move(factory);
}

void UnregisterControlClass(const std::string& class_id)
{
    // An id that was never registered is ignored. Controls already made stay, since their window
    // records own them.
    Registry().erase(RegistryKey(class_id));
}

bool IsControlClassRegistered(const std::string& class_id)
{
    return Registry().contains(RegistryKey(class_id));
}

bool IsControlContainerEnabled()
{
    return AfxGetModuleState()->m_bControlContainerEnabled != FALSE;
}

// Null for an unknown handle and for a window that hosts no control. The record keeps ownership of
// the answer.
ContainedControl* ControlOf(HWND window)
{
    detail::WindowRecord* record = detail::FindRecord(window);
    return record == nullptr ? nullptr : record->site.get();
}

void InvalidateControlWindow(HWND window)
{
    detail::WindowRecord* record = detail::FindRecord(window);
    if (record == nullptr) return;
    detail::Invalidate(*record);
    detail::NotifyChanged(*record, WindowChange::Appearance);
}

namespace detail {

// The record changes only once a control exists, so a throw at any earlier step leaves its site as
// it was.
void HostContainedControl(WindowRecord& record, const std::string& class_id, Bytes persisted_state)
{
    if (!IsControlContainerEnabled()) {
        throw ControlError("control " + class_id +
                           " needs control containment, which the host has not enabled");
    }
    auto found = Registry().find(RegistryKey(class_id));
    if (found == Registry().end()) throw ControlError("no control class is registered as " + class_id);
    const ControlFactory factory = found->second;  // a copy: the factory may change the registry
    std::unique_ptr<ContainedControl> control = factory(record.handle, persisted_state);
    if (!control) throw ControlError("the factory of control class " + class_id + " made no control");
    // Asked before the move below, which empties `control`. SetControlProperty reads this flag to
    // decide whether it must invalidate the window itself.
    record.site_marks_own_repaints = control->MarksOwnRepaints();
    record.site = std::move(control);
}

}  // namespace detail
}  // namespace platform

void AfxEnableControlContainer()
{
    AfxGetModuleState()->m_bControlContainerEnabled = TRUE;
}
