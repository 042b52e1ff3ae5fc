#include "hostapp/driver_choice.h"

namespace hostapp {

DriverKind ChooseDriver(const HostOptions& options, bool qt_built, bool display_present)
{
    // A screenshot is a picture of the Qt windows: it asks for the Qt driver.
    const DriverRequest request = options.screenshot_path.empty() ? options.driver : DriverRequest::Qt;
    switch (request) {
        case DriverRequest::Headless:
            return DriverKind::Headless;
        case DriverRequest::Qt:
            if (!qt_built) throw OptionsError("--driver qt: this build has no Qt driver");
            if (!display_present) throw OptionsError("--driver qt: there is no display to open a window on");
            return DriverKind::Qt;
        case DriverRequest::Automatic:
            break;
    }
    if (!options.script_path.empty()) return DriverKind::Headless;
    return qt_built && display_present ? DriverKind::Qt : DriverKind::Headless;
}

}  // namespace hostapp
