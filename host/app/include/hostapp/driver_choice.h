// Which driver a run uses: the one asked for, or by default the Qt driver where it is built and
// there is a display, and the headless driver everywhere else. A script always runs headless. A
// screenshot without a script asks for Qt windows: on the display if there is one, else on Qt's
// offscreen platform, since nobody needs to see them.
#pragma once

#include "hostapp/options.h"

namespace hostapp {

enum class DriverKind { Headless, Qt, QtOffscreen };

// Throws OptionsError when the Qt driver is asked for but cannot be used here.
DriverKind ChooseDriver(const HostOptions& options, bool qt_built, bool display_present);

}  // namespace hostapp
