// Runs dialogs of the layer on the Qt driver, offscreen, under a script and on virtual time.
//
// One Qt driver (and its application) serves the whole test program. A ScriptedDriver stands in
// front of it: every notification goes on to the Qt driver, and every wait first lets Qt handle
// what is queued (the driver hands kept inputs on one per turn), then runs the script's next
// step. A step looks at the windows as a person would
// (screenshots) and acts as a person would (Qt mouse and key events sent to the driver's windows),
// so what reaches the layer goes the driver's own way. When the steps run out the wait is either
// handed to the Qt driver, with virtual time moved on to the deadline, or reported as a failure.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include <platform/clock.h>
#include <platform/dialog.h>
#include <platform/driver.h>
#include <platform/forwarding_driver.h>
#include <qtdriver/qt_driver.h>

class QWidget;

namespace qttest {

// The program's Qt driver, made on first use and kept until the end of the tests.
platform::QtDriver& QtDriverForTests();

// Unwinds the modal loops when a script cannot go on.
class ScriptEnded : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptedDriver final : public platform::ForwardingDriver {
public:
    using Step = std::function<void()>;

    explicit ScriptedDriver(platform::VirtualClock& clock)
        : ForwardingDriver(QtDriverForTests()), clock_(clock)
    {
    }
    ~ScriptedDriver() override;
    ScriptedDriver(const ScriptedDriver&) = delete;
    ScriptedDriver& operator=(const ScriptedDriver&) = delete;

    ScriptedDriver& Then(Step step);
    // After the last step, hand the waits to the Qt driver instead of failing.
    void HandOverWhenDone() { hand_over_ = true; }

    void WaitForInput(std::optional<platform::Milliseconds> deadline) override;
    // The layer's assumed screen, not the offscreen platform's, so that places stay as the tests
    // expect them.
    std::optional<RECT> ScreenArea() override { return std::nullopt; }

private:
    [[noreturn]] void Abort(const std::string& why);

    platform::VirtualClock& clock_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int waits_ = 0;
    bool hand_over_ = false;
};

// Installs a virtual clock and a scripted Qt driver for a test's lifetime.
class ScriptedRun {
public:
    ScriptedDriver& script() { return script_; }
    // DoModal's answer, or nullopt when the script ended the run.
    std::optional<int> Run(CDialog& dialog);

private:
    platform::VirtualClock clock_;
    ScriptedDriver script_{clock_};
    platform::ScopedClock installed_clock_{clock_};
    platform::ScopedDriver installed_driver_{script_};
};

// What a step sees and does.
HWND Active();                  // the window that takes input now
HWND Control(int id);           // a control of the active window
QWidget* ViewOf(HWND window);   // the driver's Qt window for a top-level window, or nullptr
int ViewCount();                // how many Qt windows the driver has
QRect RectInShot(HWND window);  // where a window lies in Shot()
QImage Shot();                  // every shown top-level window, as the driver draws it
QImage ShotOf(HWND window);     // the part of Shot() that a window covers

void Click(HWND control);
void PressOnReleaseOn(HWND pressed, HWND released);
// A click `x` pixels right of the control's left edge, halfway down.
void ClickAtX(HWND control, int x);
void PressKey(int qt_key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = {});  // to the active window
void PressKeyIn(HWND top_level, int qt_key);
void TypeText(const QString& text);

}  // namespace qttest
