/*
 * Runs the dialog once under the chosen driver and returns how it ended. RunHost picks a runner by
 * driver kind; a WatchingDriver is put round the real driver and installed with
 * platform::ScopedDriver, and a SimulatedHost supplies the network and manager that the dialog
 * talks to. The objects of a run are locals that hold references to one another, so their order of
 * declaration is also the order in which they may safely be destroyed, in reverse. What the caller
 * needs is copied into HostRunResult before they go.
 */
#include "hostapp/host_run.h"

#include <unistd.h>

#include <iostream>
#include <memory>

#include <headless/headless_driver.h>
#include <testkit/session.h>

#include "hostapp/mirroring_driver.h"
#include "hostapp/qt_seam.h"
#include "hostapp/real_time_wait.h"
#include "hostapp/script_player.h"
#include "hostapp/script_screenshots.h"
#include "hostapp/terminal_driver_seam.h"
#include "hostapp/terminal_view.h"
#include "hostapp/watching_driver.h"
#include "manager/json_lines_trace.h"
#include "manager/sim_comm_manager.h"
#include "sim/printable.h"
#include "sim/sim_network.h"

namespace hostapp {
namespace {

// Counts the test kit's failures and prints each one.
class FailureCount {
public:
    // The handler captures `this`, so the object must stay where it is until the destructor puts
    // the earlier handler back; that is why copying is deleted. `count_` is declared before
    // `previous_` and so is already zero when the handler is set.
    FailureCount()
        : previous_(testkit::SetFailureHandler([this](const std::string& message) {
              ++count_;
              std::cerr << "nettest-host: " << sim::Printable(message, 1000) << '\n';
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

// Returns null when nothing is to be drawn, and callers test for that. Only an Automatic request
// depends on the driver and on stdout: a headless run at a terminal gets a picture, the same run
// piped to a file gets lines, and a Qt run gets nothing. An explicit request is followed as given.
std::unique_ptr<TerminalView> MakeView(const HostRunSetup& setup, DriverKind driver,
                                       const std::string& status)
{
    ViewRequest view = setup.options.view;
    if (view == ViewRequest::Automatic) {
        if (driver == DriverKind::Qt || driver == DriverKind::Terminal) return nullptr;
        view = isatty(STDOUT_FILENO) ? ViewRequest::Picture : ViewRequest::Lines;
    }
    if (view == ViewRequest::None) return nullptr;
    const auto style =
        view == ViewRequest::Picture ? TerminalView::Style::Picture : TerminalView::Style::Lines;
    return std::make_unique<TerminalView>(std::cout, style, status);
}

// Gives a fixed moment, counted from this call and not from when the dialog opens. A limit of 90
// seconds becomes Now() plus 90000 milliseconds, and nullopt means no limit. The LL suffix makes
// the multiplication wider than int.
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

    // The manager is built from the network, so the network has to be declared first; it then also
    // outlives the manager.
    sim::SimNetwork network;
    manager::SimCommManager manager;
    std::unique_ptr<manager::JsonLinesTrace> trace;
};

// Example: a scenario with no name, run by a script, gives "Simulated network: unnamed scenario |
// scripted".
std::string StatusLine(const HostRunSetup& setup, const char* how)
{
    // The name comes from the scenario file: shown escaped, and cut to fit the line.
    const std::string name =
        setup.scenario.name.empty() ? "unnamed scenario" : sim::Printable(setup.scenario.name, 60);
    return "Simulated network: " + name + " | " + how;
}

// The pictures of a scripted run: an offscreen Qt driver that follows the windows, made only when
// the script takes pictures.
class ScriptScreenshots {
public:
    explicit ScriptScreenshots(const std::vector<ScriptCommand>& script)
        : qt_(TakesScreenshots(script) ? MakeQtOffscreenDriver() : nullptr)
    {
        // A null `qt_` usually means that the script takes no pictures. Testing the script again
        // picks out the other case, a build without the driver, and stops before the dialog
        // starts.
        if (TakesScreenshots(script) && !qt_)
            throw HostStartError("this build has no Qt driver for screenshots");
    }

    // The driver to install over `shown`: `shown` itself, or one that lets the Qt driver follow.
    platform::Driver& Over(platform::Driver& shown)
    {
        if (!qt_) return shown;
        // The mirroring driver is kept in this object and refers to both drivers, so this object
        // and `shown` must outlive the use of the returned reference.
        mirroring_.emplace(shown, *qt_);
        return *mirroring_;
    }

    ScreenshotTaker Taker()
    {
        // An empty taker goes with a script that takes no pictures. Otherwise the function holds
        // `this` and must not be called after this object is gone. It returns the failure text,
        // empty on success, and prints the description only once the picture has been saved.
        if (!qt_) return {};
        return [this](const std::string& path) {
            std::string failure = SaveQtScreenshot(*qt_, path);
            if (failure.empty()) std::cout << "Screenshot " << DescribeScreenshot(path) << std::endl;
            return failure;
        };
    }

private:
    std::unique_ptr<platform::Driver> qt_;
    std::optional<MirroringDriver> mirroring_;
};

// The session reports the steps it never ran when it ends, so the failures are counted after that.
void PlayScript(HostRunSetup& setup, HostRunResult& result)
{
    // Declared first so that it is destroyed last, after the player, the host and the installed
    // driver that work with it.
    testkit::Session session;
    session.SetStepBudget(ScriptStepBudget(setup.script));
    ScriptScreenshots screenshots(setup.script);
    SimulatedHost host(setup);
    const std::unique_ptr<TerminalView> view =
        MakeView(setup, DriverKind::Headless, StatusLine(setup, "scripted"));
    // No time limit is given here because the script player gets it instead, and the result below
    // is read from the player too.
    WatchingDriver watching(screenshots.Over(session.driver()), view.get(), std::nullopt);
    const platform::ScopedDriver installed(watching);
    // This empties setup.script. The step budget and the screenshot check read the script above,
    // so they must stay before this line; host.Run uses only the modules and options of `setup`.
    ScriptPlayer player(session, std::move(setup.script), EndAt(setup.options), screenshots.Taker());
    player.Start();

    DialogRun run;
    // The callback hands the session just the end code, so the whole DialogRun is kept through the
    // captured `run`. It reaches the result only if the session reports success; otherwise
    // result.run keeps its initial value.
    if (session.Run([&] {
            run = host.Run(setup);
            return run.end_code;
        })) {
        result.run = run;
    }
    if (view) view->Refresh();
    // The session names the command it had queued and never ran; these are the ones after it. A
    // script that the time limit cut short has not failed.
    if (player.time_limit_reached()) {
        // The pointer is null when the limit came after the last command had been run; there is
        // then no line to name.
        if (const ScriptCommand* first = player.first_not_run()) {
            std::cout << "The time limit stopped the script before line " << first->line << " ("
                      << first->written << ").\n";
        }
    } else if (const std::size_t further = player.commands_not_run(); further > 0) {
        // Goes through the handler that FailureCount installed, so this adds one failure however
        // many commands were left. With one left over it reads "1 further script command was never
        // run: the dialog had closed".
        testkit::ReportFailure(
            std::to_string(further) +
            (further == 1 ? " further script command was" : " further script commands were") +
            " never run: the dialog had closed");
    }
    result.time_limit_reached = player.time_limit_reached();
    result.dialog_shown = watching.dialog_shown();
}

HostRunResult RunScripted(HostRunSetup& setup)
{
    // Must exist before PlayScript starts, and be read after it returns: the session inside is
    // destroyed on return and may still report failures then.
    const FailureCount failures;
    HostRunResult result;
    PlayScript(setup, result);
    result.script_failures = failures.count();
    return result;
}

HostRunResult RunRealTime(HostRunSetup& setup)
{
    platform::HeadlessDriver headless;
    RealTimeWait wait;
    // Without a script to drive it, the run spends its idle time in RealTimeWait, which is given
    // the next deadline or nullopt when there is none.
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
    result.dialog_shown = watching.dialog_shown();
    return result;
}

HostRunResult RunInWindows(HostRunSetup& setup, bool offscreen, int& argc, char** argv)
{
    const std::unique_ptr<platform::Driver> qt =
        offscreen ? MakeQtOffscreenDriver() : MakeQtDisplayDriver(argc, argv);
    // A null driver means that this build was made without Qt, so the run ends here, before a view
    // or a network is made.
    if (!qt) throw HostStartError("this build has no Qt driver");
    const std::string& screenshot = setup.options.screenshot_path;
    // Has to be arranged before host.Run, which does not return until the dialog is done. With no
    // tick count given, the picture is asked for at 0 ticks.
    if (!screenshot.empty())
        ScheduleQtScreenshot(*qt, screenshot, setup.options.screenshot_after_ticks.value_or(0));
    const std::unique_ptr<TerminalView> view =
        MakeView(setup, DriverKind::Qt, StatusLine(setup, "in a window"));
    WatchingDriver watching(*qt, view.get(), EndAt(setup.options));
    const platform::ScopedDriver installed(watching);
    SimulatedHost host(setup);

    HostRunResult result;
    result.run = host.Run(setup);
    result.time_limit_reached = watching.time_limit_reached();
    result.dialog_shown = watching.dialog_shown();
    // The outcome is known only after the run. An empty text means that the picture was written;
    // otherwise the exception replaces the result, even though the dialog itself ran.
    if (!screenshot.empty()) {
        const std::string failure = QtScreenshotOutcome(*qt);
        if (!failure.empty()) throw HostStartError("--screenshot: " + failure);
        std::cout << "Screenshot written: " << screenshot << '\n';
    }
    return result;
}

// The terminal is the driver's until it is destroyed, before anything more is printed.
HostRunResult RunInTerminal(HostRunSetup& setup)
{
    // Declared outside the inner block so that it survives the driver. The watching driver's
    // answers are copied inside the block, while that object still exists.
    HostRunResult result;
    {
        const std::unique_ptr<platform::Driver> terminal = MakeTerminalDisplayDriver();
        // No view is passed, since it would print to the same terminal that the driver is drawing
        // on.
        WatchingDriver watching(*terminal, nullptr, EndAt(setup.options));
        const platform::ScopedDriver installed(watching);
        SimulatedHost host(setup);
        result.run = host.Run(setup);
        result.time_limit_reached = watching.time_limit_reached();
        result.dialog_shown = watching.dialog_shown();
    }
    return result;
}

}  // namespace

// Takes `setup` by value because a scripted run moves the script out of it. The script path is
// looked at only for the headless driver, so a caller with a script must have settled on that
// driver first.
HostRunResult RunHost(DriverKind driver, HostRunSetup setup, int& argc, char** argv)
{
    if (driver == DriverKind::Terminal) return RunInTerminal(setup);
    if (driver != DriverKind::Headless)
        return RunInWindows(setup, driver == DriverKind::QtOffscreen, argc, argv);
    if (!setup.options.script_path.empty()) return RunScripted(setup);
    return RunRealTime(setup);
}

}  // namespace hostapp
