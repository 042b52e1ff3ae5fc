// The factory turns the record bytes into text and parses them; the registry calls it for every
// panel a dialog creates.
#include "panel/registration.h"

#include <string_view>

#include "panel/panel_control.h"
#include "panel/panel_state.h"

namespace platform::panel {

std::unique_ptr<ContainedControl> MakePanelControl(HWND window, Bytes persisted_state)
{
    if (persisted_state.empty()) {
        return std::make_unique<PanelControl>(window, PanelState{});
    }
    const std::string_view text(reinterpret_cast<const char*>(persisted_state.data()),
                                persisted_state.size());
    return std::make_unique<PanelControl>(window, ParsePanelState(text));
}

void RegisterPanelControl()
{
    if (!IsControlClassRegistered(kClassId)) {
        RegisterControlClass(kClassId, &MakePanelControl);
    }
}

}  // namespace platform::panel
