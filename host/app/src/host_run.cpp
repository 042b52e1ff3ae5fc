#include "hostapp/host_run.h"

#include <unistd.h>

#include <iostream>
#include <memory>

#include <headless/headless_driver.h>
#include <testkit/session.h>

#include "hostapp/qt_seam.h"
#include "hostapp/real_time_wait.h"
#include "hostapp/script_player.h"
#include "hostapp/terminal_view.h"
#include "hostapp/watching_driver.h"
#include "manager/json_lines_trace.h"
#include "manager/sim_comm_manager.h"
#include "sim/sim_network.h"

namespace hostapp {
namespace {

// Counts the test kit's failures and prints each one.
class FailureCount {
public:
    FailureCount()
        : previous_(testkit::SetFailureHandler([this](const std::string& message) {
              ++count_;
              std::cerr << "nettest-host: " << message << '\n';
          }))
    {
    }
    ~FailureCount() { testkit::SetFailureHandler(previous_); }
    FailureCount(const FailureCount&) = delete;
    FailureCount& operator=(const FailureCount&) = delete;

    int count() const { return count_; }

private:
    int count_ = 0;
    testkit::FailureHandler previous_;
};

std::unique_ptr<TerminalView> MakeView(const HostRunSetup& setup, DriverKind driver,
                                       const std::string& status)
{
    ViewRequest view = setup.options.view;
    if (view == ViewRequest::Automatic) {
        if (driver == DriverKind::Qt) return nullptr;
        view = isatty(STDOUT_FILENO) ? ViewRequest::Picture : ViewRequest::Lines;
    }
    if (view == ViewRequest::None) return nullptr;
    const auto style =
        view == ViewRequest::Picture ? TerminalView::Style::Picture : TerminalView::Style::Lines;
    return std::make_unique<TerminalView>(std::cout, style, status);
}

std::optional<platform::Milliseconds> EndAt(const HostOptions& options)
{
    if (!options.time_limit_seconds) return std::nullopt;
    return platform::CurrentClock().Now() + platform::Milliseconds{*options.time_limit_seconds * 1000LL};
}

// The network, its manager and the trace, made on the clock in use now.
struct SimulatedHost {
    explicit SimulatedHost(const HostRunSetup& setup) : network(setup.scenario), manager(network)
    {
        if (setup.trace != nullptr) {
            trace = std::make_unique<manager::JsonLinesTrace>(*setup.trace);
            manager.SetTrace(trace.get());
        }
    }

    DialogRun Run(const HostRunSetup& setup)
    {
        return RunNetworkTestDialog(manager, setup.modules, setup.options.variant, setup.options.unit);
    }

    sim::SimNetwork network;
    manager::SimCommManager manager;
    std::unique_ptr<manager::JsonLinesTrace> trace;
};

std::string StatusLine(const HostRunSetup& setup, const char* how)
{
    const std::string name = setup.scenario.name.empty() ? "unnamed scenario" : setup.scenario.name;
    return "Simulated network: " + name + " | " + how;
}

HostRunResult RunScripted(HostRunSetup& setup)
{
    FailureCount failures;
    testkit::Session session;
    session.SetStepBudget(1000000);
    SimulatedHost host(setup);
    const std::unique_ptr<TerminalView> view =
        MakeView(setup, DriverKind::Headless, StatusLine(setup, "scripted"));
    WatchingDriver watching(session.driver(), view.get(), std::nullopt);
    const platform::ScopedDriver installed(watching);
    ScriptPlayer player(session, std::move(setup.script), EndAt(setup.options));
    player.Start();

    HostRunResult result;
    DialogRun run;
    if (session.Run([&] {
            run = host.Run(setup);
            return run.end_code;
        })) {
        result.run = run;
    }
    if (view) view->Refresh();
    if (player.commands_not_run() > 1) {
        testkit::ReportFailure(std::to_string(player.commands_not_run() - 1) +
                               " further script commands were never run: the dialog had closed");
    }
    result.time_limit_reached = player.time_limit_reached();
    result.script_failures = failures.count();
    return result;
}

HostRunResult RunRealTime(HostRunSetup& setup)
{
    platform::HeadlessDriver headless;
    RealTimeWait wait;
    headless.SetIdleHandler([&wait](std::optional<platform::Milliseconds> deadline) { wait(deadline); });
    const std::unique_ptr<TerminalView> view =
        MakeView(setup, DriverKind::Headless, StatusLine(setup, "Ctrl+C closes the dialog"));
    WatchingDriver watching(headless, view.get(), EndAt(setup.options));
    const platform::ScopedDriver installed(watching);
    SimulatedHost host(setup);

    HostRunResult result;
    result.run = host.Run(setup);
    if (view) view->Refresh();
    result.time_limit_reached = watching.time_limit_reached();
    return result;
}

HostRunResult RunInWindows(HostRunSetup& setup, int& argc, char** argv)
{
    const std::unique_ptr<platform::Driver> qt = MakeQtDisplayDriver(argc, argv);
    if (!qt) throw HostStartError("this build has no Qt driver");
    const std::string& screenshot = setup.options.screenshot_path;
    if (!screenshot.empty()) ScheduleQtScreenshot(*qt, screenshot, setup.options.screenshot_after_ticks);
    const std::unique_ptr<TerminalView> view =
        MakeView(setup, DriverKind::Qt, StatusLine(setup, "in a window"));
    WatchingDriver watching(*qt, view.get(), EndAt(setup.options));
    const platform::ScopedDriver installed(watching);
    SimulatedHost host(setup);

    HostRunResult result;
    result.run = host.Run(setup);
    result.time_limit_reached = watching.time_limit_reached();
    if (!screenshot.empty()) {
        const std::string failure = QtScreenshotOutcome(*qt);
        if (!failure.empty()) throw HostStartError("--screenshot: " + failure);
    }
    return result;
}

}  // namespace

HostRunResult RunHost(DriverKind driver, HostRunSetup setup, int& argc, char** argv)
{
    if (driver == DriverKind::Qt) return RunInWindows(setup, argc, argv);
    if (!setup.options.script_path.empty()) return RunScripted(setup);
    return RunRealTime(setup);
}

}  // namespace hostapp
