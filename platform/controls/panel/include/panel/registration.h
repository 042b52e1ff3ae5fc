// Registering the indicator panel with the layer's control registry, under its class id.
//
// A host calls RegisterPanelControl once at start, as a machine registers a control; calling it
// again is harmless. From then on a dialog template control of class kClassId is a PanelControl,
// made from its initialisation record (see panel_state.h); an empty record makes a default panel,
// a malformed one fails the control's creation with platform::ControlError.
#pragma once

#include <memory>

#include <platform/control_container.h>
#include <platform/resource_format.h>

namespace platform::panel {

inline constexpr const char* kClassId = "{0BA686B9-F7D3-101A-993E-0000C0EF6F5E}";

void RegisterPanelControl();

// The factory that the registration installs.
std::unique_ptr<ContainedControl> MakePanelControl(HWND window, Bytes persisted_state);

}  // namespace platform::panel
