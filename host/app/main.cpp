// nettest-host: the sample host. It runs the Network test dialog on a simulated controller
// network the way a real host runs it (see network_test_host.h for the part to copy), in a window
// where there is a display and on the terminal elsewhere. nettest-host --help lists the options.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <panel/registration.h>
#include <platform/app.h>
#include <platform/control_container.h>
#include <platform/styles.h>

#include "hostapp/driver_choice.h"
#include "hostapp/host_run.h"
#include "hostapp/network_test_host.h"
#include "hostapp/operator_script.h"
#include "hostapp/options.h"
#include "hostapp/qt_seam.h"
#include "hostapp/run_files.h"
#include "hostapp/runtime_folder.h"
#include "hostapp/script_screenshots.h"
#include "hostapp/terminal_driver_seam.h"
#include "sim/default_scenario.h"
#include "sim/printable.h"
#include "sim/scenario_reader.h"

namespace {

constexpr int kExitScriptFailed = 1;
constexpr int kExitBadInput = 2;
constexpr int kExitCannotStart = 3;

const char* EndCodeName(int code)
{
    switch (code) {
        case IDOK:
            return "IDOK";
        case IDCANCEL:
            return "IDCANCEL";
        case -1:
            return "the dialog window could not be created";
        default:
            return "unexpected";
    }
}

// `why_refused`: what the host knows that makes the dialog refuse, or empty.
int Report(const hostapp::HostRunResult& result, const std::string& why_refused)
{
    if (result.time_limit_reached) std::cout << "Time limit reached: the dialog was closed.\n";
    if (!result.run) {
        std::cout << "The script was stopped before the dialog ended.\n";
        return kExitScriptFailed;
    }
    std::cout << "End code: " << result.run->end_code << " (" << EndCodeName(result.run->end_code) << ")\n";
    // A dialog that never showed has no module the operator ended on.
    if (!result.dialog_shown && result.run->end_code == IDCANCEL) {
        std::cout << "The dialog refused to start: it ended before its window was shown ("
                  << (why_refused.empty() ? "--trace shows the host's answers that led to it" : why_refused)
                  << ").\n";
        return kExitCannotStart;
    }
    if (result.run->end_code == -1) return kExitCannotStart;
    std::cout << "Current module: index " << result.run->unit << " (Module " << result.run->unit + 1 << ")\n";
    return result.script_failures > 0 ? kExitScriptFailed : 0;
}

int StandardOutputChecked(int status)
{
    std::cout.flush();
    if (std::cout) return status;
    std::cerr << "nettest-host: writing standard output failed\n";
    return kExitCannotStart;
}

// An output that could not be written fails the run, even when the dialog ran well.
int CheckOutputs(int status, std::ofstream& trace_file, const std::string& trace_path)
{
    if (trace_file.is_open()) {
        trace_file.close();
        if (trace_file.fail()) {
            std::cerr << "nettest-host: --trace: writing " << sim::Printable(trace_path)
                      << " failed; the trace is incomplete\n";
            status = kExitCannotStart;
        }
    }
    return StandardOutputChecked(status);
}

// The modules as the dialog finds them at start-up: as set up, with the events due at once.
std::vector<sim::ModuleSetup> ModulesAtStart(const sim::Scenario& scenario)
{
    std::vector<sim::ModuleSetup> modules = scenario.modules;
    using Kind = sim::ScheduledEvent::Kind;
    for (const sim::ScheduledEvent& event : scenario.events) {
        if (event.at != sim::Milliseconds{0} || event.module >= modules.size()) continue;
        sim::ModuleSetup& module = modules[event.module];
        if (event.kind == Kind::Usable) module.usable = event.linking;
        if (event.kind == Kind::FaultOn || event.kind == Kind::FaultOff)
            module.faults.Set(event.fault, event.kind == Kind::FaultOn);
    }
    return modules;
}

// Why the dialog would refuse to start on this scenario, in the order it checks, as far as the
// scenario shows it at the start; empty when the scenario shows no reason.
std::string LikelyRefusal(const hostapp::HostOptions& options, const sim::Scenario& scenario)
{
    if (scenario.wide_group_range && scenario.test_barred) return "the scenario bars the test";
    const std::vector<sim::ModuleSetup> modules = ModulesAtStart(scenario);
    if (options.unit >= modules.size()) {
        return "--unit " + std::to_string(options.unit) + " names no module: the scenario has " +
               std::to_string(modules.size()) + (modules.size() == 1 ? " module" : " modules");
    }
    for (std::size_t index = 0; index < modules.size(); ++index) {
        if (modules[index].faults.Has(sim::Fault::UsableQueryFails))
            return "the usability query of module index " + std::to_string(index) + " fails";
    }
    const sim::ModuleSetup& start = modules[options.unit];
    const std::string module = "the start module, index " + std::to_string(options.unit);
    if (!start.usable) return module + ", is not usable";
    if (start.faults.Has(sim::Fault::UnitError)) return module + ", has unusable information";
    if (start.faults.Has(sim::Fault::SelectFails)) return module + ", cannot be selected";
    if (start.faults.Has(sim::Fault::TotalStationsFails)) return module + ", reports no station total";
    if (start.faults.Has(sim::Fault::MonitorStartFails)) return module + ", cannot start monitoring";
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    hostapp::HostOptions options;
    sim::Scenario scenario;
    std::vector<hostapp::ScriptCommand> script;
    std::ofstream trace_file;
    hostapp::DriverKind driver = hostapp::DriverKind::Headless;
    // Everything the run needs is read and checked before anything runs.
    try {
        options =
            hostapp::ParseOptions(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
        if (options.help || options.version) {
            std::cout << (options.help ? hostapp::UsageText() : hostapp::VersionText());
            return StandardOutputChecked(0);
        }
        if (options.print_scenario) {
            std::cout << sim::DefaultScenarioText();
            return StandardOutputChecked(0);
        }
        scenario = options.scenario_path.empty() ? sim::DefaultScenario()
                                                 : sim::ReadScenarioFile(options.scenario_path);
        if (!options.script_path.empty()) {
            script = hostapp::ReadOperatorScriptFile(options.script_path);
            hostapp::PlaceScriptScreenshots(script, options, hostapp::QtDriverBuilt());
        }
        hostapp::CheckRunFiles(options, script);
        if (!options.trace_path.empty()) {
            trace_file.open(options.trace_path, std::ios::out | std::ios::trunc);
            if (!trace_file)
                throw hostapp::OptionsError("--trace: cannot write " + sim::Printable(options.trace_path));
        }
        driver = hostapp::ChooseDriver(options, hostapp::QtDriverBuilt(), hostapp::QtDisplayPresent(),
                                       {hostapp::TerminalDriverBuilt(), hostapp::OnTerminal()});
    } catch (const std::exception& error) {
        std::cerr << "nettest-host: " << sim::Printable(error.what(), 2000) << '\n';
        return kExitBadInput;
    }

    // Qt needs a run-time folder; one of our own where the session names none.
    std::optional<hostapp::PrivateRuntimeFolder> runtime_folder;
    if (driver != hostapp::DriverKind::Headless || hostapp::TakesScreenshots(script))
        runtime_folder.emplace();

    // What a host sets up once per process before it runs the dialog.
    CWinApp application;
    AfxEnableControlContainer();
    platform::panel::RegisterPanelControl();

    try {
        hostapp::HostRunSetup setup{options, scenario, std::move(script),
                                    trace_file.is_open() ? &trace_file : nullptr, hostapp::ProgramModules()};
        const int status =
            Report(hostapp::RunHost(driver, std::move(setup), argc, argv), LikelyRefusal(options, scenario));
        return CheckOutputs(status, trace_file, options.trace_path);
    } catch (const std::exception& error) {
        std::cerr << "nettest-host: " << sim::Printable(error.what(), 2000) << '\n';
        return CheckOutputs(kExitCannotStart, trace_file, options.trace_path);
    }
}
