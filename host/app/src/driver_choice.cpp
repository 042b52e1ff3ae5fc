/*
 * Picks the driver for a run from the options and from what the build and the session offer. A
 * script outranks a screenshot, and a screenshot outranks the requested driver. A choice that
 * cannot be met throws OptionsError instead of falling back to another driver.
 */
#include "hostapp/driver_choice.h"

namespace hostapp {

DriverKind ChooseDriver(const HostOptions& options, bool qt_built, bool display_present)
{
    // The options refuse --driver qt with a script; the script's pictures are drawn apart.
    if (!options.script_path.empty()) return DriverKind::Headless;
    if (!options.screenshot_path.empty()) {
        if (!qt_built) throw OptionsError("--screenshot: this build has no Qt driver to draw the picture");
        // A picture can be drawn without a display, so its absence only moves the drawing off
        // screen.
        return display_present ? DriverKind::Qt : DriverKind::QtOffscreen;
    }
    switch (options.driver) {
        case DriverRequest::Headless:
            return DriverKind::Headless;
        case DriverRequest::Qt:
            if (!qt_built) throw OptionsError("--driver qt: this build has no Qt driver");
            if (!display_present) throw OptionsError("--driver qt: there is no display to open a window on");
            return DriverKind::Qt;
        case DriverRequest::Terminal:
            throw OptionsError("--driver terminal: this build has no terminal driver");
        case DriverRequest::Automatic:
            break;
    }
    // With the choice left open, lacking Qt or a display is no error and gives a headless run.
    return qt_built && display_present ? DriverKind::Qt : DriverKind::Headless;
}

}  // namespace hostapp
