/*
 * Lets a test run modal dialogs on an offscreen Qt platform without a person. A script of steps is
 * fed in through the driver's wait call: each time the modal loop asks for input, pending events
 * go first, then one step runs. Steps find windows through the active modal window, send synthetic
 * mouse and key events straight to the Qt view showing it, and take pictures for comparison. One
 * process-wide environment owns the Qt driver and builds it on first use. A script that gets stuck
 * leaves the modal loop by an exception, which the run turns into an empty result.
 */
#include "qt_harness.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

#include <panel/registration.h>
#include <platform/app.h>
#include <platform/control_container.h>
#include <platform/window_view.h>
#include <unistd.h>
#include <string>

#include "top_level_view.h"

namespace qttest {

namespace {

// Ends a script that keeps the loop turning without finishing, so the test fails rather than
// hangs.
constexpr int kMostWaits = 1000;

// Handler that was installed before ours, kept so that other messages can be passed on.
QtMessageHandler qt_default_handler = nullptr;

// The offscreen platform notes every window operation it cannot do (raise, size hints); that is
// expected here and would bury whatever else Qt has to say.
void DropOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (qt_default_handler != nullptr) qt_default_handler(type, context, message);
}

// The Qt application, the driver and the application object of the layer live from the first
// test to the last.
class QtEnvironment final : public testing::Environment {
public:
    void TearDown() override
    {
        driver.reset();
        application.reset();
    }

    platform::QtDriver& Driver()
    {
        // Built on first request, so tests that never ask for the driver start no Qt. The
        // environment variable has to be set before the driver is made, because Qt picks its
        // platform plugin when the application object is constructed.
        if (!driver) {
            // Offscreen always: the pictures must not depend on the machine's display or theme.
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            qt_default_handler = qInstallMessageHandler(DropOffscreenNotes);
            driver = platform::MakeQtDriver(argc, argv);
            application = std::make_unique<CWinApp>();
            AfxEnableControlContainer();
            platform::panel::RegisterPanelControl();
        }
        return *driver;
    }

private:
    // QApplication keeps referring to argc and argv for its whole life, so they are members rather
    // than locals of Driver().
    int argc = 1;
    char name[16] = "qt_driver_tests";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<platform::QtDriver> driver;
    std::unique_ptr<CWinApp> application;
};

// Registered during static initialization, since googletest must know its environments before the
// tests start running.
QtEnvironment* const environment = [] {
    auto* made = new QtEnvironment;
    testing::AddGlobalTestEnvironment(made);  // takes ownership
    return made;
}();

// Climbs the parent links to the window that has none. Gives null if a window on the way can't be
// described.
HWND TopLevelOf(HWND window)
{
    HWND current = window;
    while (const std::optional<platform::WindowInfo> info = platform::DescribeWindow(current)) {
        if (info->parent == nullptr) return current;
        current = info->parent;
    }
    return nullptr;
}

// A window's rectangle in screen coordinates.
QRect ScreenRect(HWND window)
{
    QPoint origin;
    std::optional<platform::WindowInfo> info = platform::DescribeWindow(window);
    if (!info) return {};
    const QSize size(info->pixels.right - info->pixels.left, info->pixels.bottom - info->pixels.top);
    // Each rectangle is relative to its parent, so the offsets add up: a control at (10, 20) in a
    // dialog at (100, 50) starts at (110, 70).
    for (std::optional<platform::WindowInfo> at = info; at; at = platform::DescribeWindow(at->parent))
        origin += QPoint(at->pixels.left, at->pixels.top);
    return QRect(origin, size);
}

// Smallest left and smallest top over the visible top-level windows, taken separately: windows at
// (100, 50) and (80, 90) give (80, 50), a corner neither window need have.
QPoint ShotOrigin()
{
    QPoint origin(INT_MAX, INT_MAX);
    for (HWND window : platform::TopLevelWindows()) {
        const std::optional<platform::WindowInfo> info = platform::DescribeWindow(window);
        if (!info || !info->visible) continue;
        origin.setX(std::min<int>(origin.x(), info->pixels.left));
        origin.setY(std::min<int>(origin.y(), info->pixels.top));
    }
    return origin;
}

QPoint CentreInTopLevel(HWND control)
{
    const QRect screen = ScreenRect(control);
    return screen.center() - ScreenRect(TopLevelOf(control)).topLeft();
}

// The position is relative to the top-level view, not the control. The ASSERT leaves only this
// function, so the calling test carries on after a failure.
void SendMouseAt(HWND control, QPoint at, QEvent::Type type, Qt::MouseButtons held)
{
    QWidget* view = ViewOf(TopLevelOf(control));
    ASSERT_NE(view, nullptr) << "no Qt window shows the control";
    QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(view, &event);
}

void SendMouse(HWND control, QEvent::Type type, Qt::MouseButtons held)
{
    QWidget* view = ViewOf(TopLevelOf(control));
    ASSERT_NE(view, nullptr) << "no Qt window shows the control";
    const QPointF at = CentreInTopLevel(control);
    QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &event);
}

void SendKey(HWND top_level, int qt_key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QWidget* view = ViewOf(top_level);
    ASSERT_NE(view, nullptr) << "no Qt window shows the window";
    QKeyEvent press(QEvent::KeyPress, qt_key, modifiers, text);
    QCoreApplication::sendEvent(view, &press);
}

}  // namespace

platform::QtDriver& QtDriverForTests()
{
    return environment->Driver();
}

ScriptedDriver::~ScriptedDriver()
{
    // Steps left over mean the dialog closed early or the script was aborted; with three steps and
    // one run, this reports two.
    if (next_ < steps_.size()) ADD_FAILURE() << steps_.size() - next_ << " step(s) of the script never ran";
}

ScriptedDriver& ScriptedDriver::Then(Step step)
{
    steps_.push_back(std::move(step));
    return *this;
}

// One call is one turn of the modal loop and runs at most one step, so the layer can handle what a
// step caused before the next begins.
void ScriptedDriver::WaitForInput(std::optional<platform::Milliseconds> deadline)
{
    platform::QtDriver& qt = QtDriverForTests();
    if (++waits_ > kMostWaits) Abort("the script took too many turns of the loop");
    // Inputs the driver kept from a step go to the layer one per turn before the next step runs.
    if (qt.ProcessPendingEvents()) return;
    if (next_ < steps_.size()) {
        // The index moves on before the step runs: a step that opens another modal dialog
        // re-enters this function and must find the following step, not itself.
        steps_[next_++]();
        return;
    }
    if (!hand_over_) Abort("the script ended while a window is still open");
    if (deadline) {
        clock_.AdvanceTo(*deadline);
    } else {
        // Something to wake the Qt driver's wait, which would otherwise wait for a person.
        QCoreApplication::postEvent(qApp, new QEvent(QEvent::User));
    }
    qt.WaitForInput(deadline);
}

// Never returns; the exception unwinds the modal loop up to ScriptedRun::Run.
void ScriptedDriver::Abort(const std::string& why)
{
    ADD_FAILURE() << why;
    throw ScriptEnded(why);
}

std::optional<int> ScriptedRun::Run(CDialog& dialog)
{
    try {
        return dialog.DoModal();
    } catch (const ScriptEnded&) {
        // An empty result keeps an aborted script apart from every value DoModal can return.
        return std::nullopt;
    }
}

HWND Active()
{
    return platform::ActiveModalWindow();
}

HWND Control(int id)
{
    HWND control = platform::FindChild(Active(), id);
    EXPECT_NE(control, nullptr) << "the active window has no control " << id;
    return control;
}

QWidget* ViewOf(HWND window)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Qt's list may hold other top-level widgets too, so the cast filters out those that
        // aren't views of the layer.
        auto* view = dynamic_cast<platform::qt::TopLevelView*>(widget);
        if (view != nullptr && view->layer_window() == window) return view;
    }
    return nullptr;
}

int ViewCount()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    return static_cast<int>(std::count_if(widgets.begin(), widgets.end(), [](QWidget* widget) {
        return dynamic_cast<platform::qt::TopLevelView*>(widget) != nullptr;
    }));
}

QRect RectInShot(HWND window)
{
    return ScreenRect(window).translated(-ShotOrigin());
}

QImage Shot()
{
    // The process id keeps test processes running in parallel from overwriting each other's
    // picture; within one process each shot replaces the last.
    const std::string path = testing::TempDir() + std::to_string(::getpid()) + "_qt_driver_shot.png";
    const std::string error = QtDriverForTests().SaveScreenshot(path);
    EXPECT_EQ(error, "");
    return QImage(QString::fromStdString(path));
}

QImage ShotOf(HWND window)
{
    return Shot().copy(RectInShot(window));
}

void Click(HWND control)
{
    PressOnReleaseOn(control, control);
}

void PressOnReleaseOn(HWND pressed, HWND released)
{
    SendMouse(pressed, QEvent::MouseButtonPress, Qt::LeftButton);
    // The released control is located only after the press has been handled, so it must still
    // exist then.
    SendMouse(released, QEvent::MouseButtonRelease, Qt::NoButton);
}

// Clicks x pixels from the control's left edge at mid-height. With the control at 110 and its
// top-level window at 100, x = 5 becomes 15 in the view.
void ClickAtX(HWND control, int x)
{
    const QRect screen = ScreenRect(control);
    const QPoint at =
        QPoint(screen.left() + x, screen.center().y()) - ScreenRect(TopLevelOf(control)).topLeft();
    SendMouseAt(control, at, QEvent::MouseButtonPress, Qt::LeftButton);
    SendMouseAt(control, at, QEvent::MouseButtonRelease, Qt::NoButton);
}

void PressKey(int qt_key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    SendKey(Active(), qt_key, modifiers, text);
}

void PressKeyIn(HWND top_level, int qt_key)
{
    SendKey(top_level, qt_key, Qt::NoModifier, {});
}

void TypeText(const QString& text)
{
    // The active window is looked up again for each character, so typing follows a dialog that an
    // earlier key opened or closed.
    for (QChar character : text) SendKey(Active(), character.unicode(), Qt::NoModifier, QString(character));
}

}  // namespace qttest
