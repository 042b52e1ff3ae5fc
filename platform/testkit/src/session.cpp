// A session owns the virtual clock and the headless driver and installs both for its lifetime.
// The driver's idle handler is the script's engine: each time the loop goes idle it runs the next
// step, counts the wake-up against the budget, and aborts with ScriptAbort when the script cannot
// go on. Once aborted, every later idle aborts again, so that every modal loop unwinds.
#include <exception>
#include <utility>

#include <platform/clock.h>
#include <platform/driver.h>
#include <platform/window_view.h>

#include "script.h"
#include "scripted_operator.h"
#include "testkit/session.h"
#include "window_names.h"

namespace testkit {

struct Session::Impl {
    Impl()
    {
        driver.SetIdleHandler([this](std::optional<platform::Milliseconds>) { OnIdle(); });
    }

    void OnIdle();
    void RunStep(Script::Entry& entry);
    [[noreturn]] void Abort(const std::string& message);
    void ReportLeftovers() const;

    platform::VirtualClock clock;
    platform::HeadlessDriver driver;
    platform::ScopedClock clock_installation{clock};
    platform::ScopedDriver driver_installation{driver};
    Script script;
    ScriptedOperator op{clock};
    int budget = 10000;
    int wakeups = 0;
    bool aborted = false;
};

void Session::Impl::OnIdle()
{
    if (aborted) {
        throw ScriptAbort("the script was aborted");
    }
    op.ReportDeferredRefusals();  // the loop is idle: the earlier actions of the last step took effect
    if (++wakeups > budget) {
        Abort("the step budget of " + std::to_string(budget) + " idle wake-ups ran out while " +
              NameOf(platform::ActiveModalWindow()) + " is open");
    }
    std::optional<Script::Entry> next = script.Next();
    if (!next) {
        Abort("the script ended while " + NameOf(platform::ActiveModalWindow()) + " is still open");
    }
    op.BeginStep(next->label);
    RunStep(*next);
}

void Session::Impl::RunStep(Script::Entry& entry)
{
    try {
        entry.step(op);
    } catch (const ScriptAbort&) {
        aborted = true;
        throw;
    } catch (const std::exception& error) {
        Abort(entry.label + " threw: " + error.what());
    }
}

void Session::Impl::Abort(const std::string& message)
{
    aborted = true;
    ReportFailure(message);
    throw ScriptAbort(message);
}

void Session::Impl::ReportLeftovers() const
{
    for (HWND window : platform::TopLevelWindows()) {
        ReportFailure(NameOf(window) + " is still open when the session ends");
    }
    for (const std::string& label : script.RemainingLabels()) {
        ReportFailure(label + " was never run");
    }
}

Session::Session() : impl_(std::make_unique<Impl>()) {}

Session::~Session()
{
    impl_->op.ReportDeferredRefusals();
    impl_->ReportLeftovers();
}

Session& Session::Then(Step step)
{
    return Then("step " + std::to_string(impl_->script.appended() + 1), std::move(step));
}

Session& Session::Then(std::string label, Step step)
{
    impl_->script.Append(std::move(label), std::move(step));
    return *this;
}

std::optional<int> Session::Run(const std::function<int()>& body)
{
    impl_->aborted = false;
    try {
        return body();
    } catch (const ScriptAbort&) {
        return std::nullopt;
    }
}

void Session::SetStepBudget(int idle_wakeups)
{
    impl_->budget = idle_wakeups;
}

Operator& Session::op()
{
    return impl_->op;
}

platform::VirtualClock& Session::clock()
{
    return impl_->clock;
}

platform::HeadlessDriver& Session::driver()
{
    return impl_->driver;
}

}  // namespace testkit
