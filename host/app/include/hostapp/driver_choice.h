// Which driver a run uses: the one asked for, or by default the Qt driver where it is built and
// there is a display, the terminal driver where it is built and the program runs on a terminal
// (a remote shell), and the headless driver everywhere else. A script always runs headless, and so
// does a run that asks for a view of the headless run (--view picture or lines, for logs). A
// screenshot without a script asks for Qt windows: on the display if there is one, else on Qt's
// offscreen platform, since nobody needs to see them.
#pragma once

#include "hostapp/options.h"

namespace hostapp {

enum class DriverKind { Headless, Qt, QtOffscreen, Terminal };

struct TerminalSupport {
    bool built = false;        // the terminal driver's module is there
    bool on_terminal = false;  // standard input and output are a terminal
};

// Throws OptionsError when the driver asked for cannot be used here, or not with the other options.
DriverKind ChooseDriver(const HostOptions& options, bool qt_built, bool display_present,
                        TerminalSupport terminal = {});

}  // namespace hostapp
