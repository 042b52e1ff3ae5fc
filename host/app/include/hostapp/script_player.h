// Carries out an operator script in a test-kit session, on virtual time.
//
// Each command is one step of the session, queued when the one before it has run, so it acts on
// the screen as the previous command left it (a message box it opened, a field it enabled). A
// wait moves the virtual clock from timer to timer, so every tick on the way runs. A failed
// command is reported through the test kit's failure handler, and the script goes on. With a time
// limit, the script stops when the clock reaches it and the windows are closed. A screenshot
// command hands its file to the screenshot taker, which draws what is shown at that moment.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <platform/clock.h>
#include <testkit/session.h>

#include "hostapp/operator_script.h"

namespace hostapp {

// The idle wake-ups the session may use to play `commands`: one for each command, and for each
// wait one for every timer that can come due in it. The dialog's only timer fires once a second;
// the budget allows ten times as many, so a valid script never runs out and only timers that run
// away can exhaust it.
int ScriptStepBudget(const std::vector<ScriptCommand>& commands);

// Writes a picture of the windows shown now into the file; answers the empty text on success, else
// what went wrong.
using ScreenshotTaker = std::function<std::string(const std::string& path)>;

class ScriptPlayer {
public:
    // Without a taker, a screenshot command fails.
    ScriptPlayer(testkit::Session& session, std::vector<ScriptCommand> commands,
                 std::optional<platform::Milliseconds> end_at, ScreenshotTaker take_screenshot = {});

    // Queues the first command; call before the session runs the dialog.
    void Start();

    // Commands never queued to the session because the dialog had closed before them (the one
    // queued last, which the session reports itself if it never ran, not counted).
    std::size_t commands_not_run() const { return commands_.size() - next_; }
    bool time_limit_reached() const { return time_limit_reached_; }
    // The first command that was never queued, if any.
    const ScriptCommand* first_not_run() const
    {
        return next_ < commands_.size() ? &commands_[next_] : nullptr;
    }

private:
    void QueueNext();
    void QueueClosing();
    std::string Label(const ScriptCommand& command) const;
    void Run(const ScriptCommand& command, testkit::Operator& op);
    void Wait(platform::Milliseconds until, const ScriptCommand& command, testkit::Operator& op);
    void Check(const ScriptCommand& command, testkit::Operator& op) const;
    // The id of a control named by id or caption in the window in front; 0 (and a failure) when none.
    int Resolve(const ControlName& name, const ScriptCommand& command, testkit::Operator& op) const;
    void Fail(const ScriptCommand& command, const std::string& problem) const;
    bool PastTimeLimit(testkit::Operator& op) const { return end_at_ && op.Now() >= *end_at_; }

    testkit::Session& session_;
    std::vector<ScriptCommand> commands_;
    std::optional<platform::Milliseconds> end_at_;
    ScreenshotTaker take_screenshot_;
    std::size_t next_ = 0;
    bool time_limit_reached_ = false;
};

}  // namespace hostapp
