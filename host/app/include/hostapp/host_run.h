// One run of nettest-host in the environment its options ask for: a headless run on the real
// clock, watched on the terminal; a scripted headless run on virtual time, whose pictures an
// offscreen Qt driver draws; or a run in Qt windows (off screen for a picture without a display).
// Each makes the simulated network on the clock the run uses, puts the communication manager
// (with its trace, if asked) in front of it, and runs the dialog as a host does
// (network_test_host.h).
#pragma once

#include <optional>
#include <ostream>
#include <vector>

#include "hostapp/driver_choice.h"
#include "hostapp/network_test_host.h"
#include "hostapp/operator_script.h"
#include "hostapp/options.h"
#include "sim/scenario.h"

namespace hostapp {

struct HostRunSetup {
    const HostOptions& options;
    const sim::Scenario& scenario;
    std::vector<ScriptCommand> script;  // empty without --script
    std::ostream* trace = nullptr;      // null without --trace
    DialogModules modules;
};

struct HostRunResult {
    std::optional<DialogRun> run;  // none when a script was aborted before the dialog ended
    int script_failures = 0;
    bool time_limit_reached = false;
    bool dialog_shown = false;  // false: the dialog ended at start-up, before its window showed
};

HostRunResult RunHost(DriverKind driver, HostRunSetup setup, int& argc, char** argv);

}  // namespace hostapp
