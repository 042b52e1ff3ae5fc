// The test kit: a scripted operator that drives any dialog of the layer headlessly and
// deterministically, on virtual time.
//
// A Session installs a virtual clock and the headless driver for its lifetime. A test queues
// steps with Then(); each step runs when the message loop is next idle (nothing queued, no timer
// due), whichever modal loop is running, so a step can act on a dialog, on a message box opened
// from it, or on a dialog nested deeper. Time moves only when a step moves it. The script is run
// by Run(), which calls the code that opens the dialog:
//
//     testkit::Session session;
//     session.Then([](testkit::Operator& op) { op.Click(IDC_START); })
//            .Then([](testkit::Operator& op) { EXPECT_EQ(op.MessageBoxText(), "Done"); op.Answer(IDOK); })
//            .Then([](testkit::Operator& op) { op.PressKey(platform::input::Key::Escape); });
//     std::optional<int> result = session.Run([&] { return dialog.DoModal(); });
//
// Failures (refused input, an unexpected message box, the script ending while a window is still
// open, the step budget running out, a window left open when the session ends) are reported to the
// failure handler; with <testkit/gtest.h> that is a GoogleTest failure. When the script cannot go
// on, the kit unwinds every running modal loop with ScriptAbort, which Run() catches: Run() then
// answers nullopt. A step that throws anything else is reported and aborts the script the same way.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <headless/headless_driver.h>
#include <platform/clock.h>

#include "testkit/operator.h"

namespace testkit {

// Unwinds the modal loops when a script cannot go on; Run() catches it.
class ScriptAbort : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using FailureHandler = std::function<void(const std::string& message)>;
// Where failures go; the default prints them to stderr. Returns the previous handler.
FailureHandler SetFailureHandler(FailureHandler handler);
void ReportFailure(const std::string& message);

class Session {
public:
    Session();
    // Reports a failure for every top-level window still open and for steps never run; restores
    // the previous clock and driver.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    using Step = std::function<void(Operator&)>;
    // Failures name a step "step N" (N counting from 1), or by the label given.
    Session& Then(Step step);
    Session& Then(std::string label, Step step);

    // Runs `body` (which opens a dialog) with the script driving it. Answers what body answered,
    // or nullopt when the script was aborted.
    std::optional<int> Run(const std::function<int()>& body);

    // How many times the loop may go idle before the kit gives up (default 10000).
    void SetStepBudget(int idle_wakeups);

    Operator& op();
    platform::VirtualClock& clock();
    // The session's driver, which counts the paints of every window.
    platform::HeadlessDriver& driver();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testkit
