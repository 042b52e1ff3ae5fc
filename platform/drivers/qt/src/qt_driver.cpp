#include "qtdriver/qt_driver.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <platform/styles.h>
#include <platform/window_view.h>

#include "child_area.h"
#include "dialog_font.h"
#include "event_wait.h"
#include "input_gate.h"
#include "screenshot.h"
#include "screenshot_schedule.h"
#include "top_level_view.h"

namespace platform {

namespace {

QApplication* RunningApplication()
{
    QCoreApplication* running = QCoreApplication::instance();
    if (running == nullptr) return nullptr;
    auto* application = qobject_cast<QApplication*>(running);
    if (application == nullptr)
        throw std::runtime_error("the Qt driver needs a QApplication, and a plain core application runs");
    return application;
}

std::unique_ptr<QApplication> ApplicationUnlessRunning(int& argc, char** argv)
{
    if (RunningApplication() != nullptr) return nullptr;
    return std::make_unique<QApplication>(argc, argv);
}

bool IsTopLevel(const WindowInfo& info)
{
    return info.parent == nullptr || (info.style & WS_CHILD) == 0;
}

}  // namespace

struct QtDriver::Impl {
    Impl(int& argc, char** argv)
        : owned_application(ApplicationUnlessRunning(argc, argv)),
          style(QStyleFactory::create(QStringLiteral("Fusion")))
    {
        if (!style) throw std::runtime_error("the Qt driver needs the Fusion style, which this Qt lacks");
    }

    ~Impl()
    {
        if (wait_cursor) QApplication::restoreOverrideCursor();
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // The top-level window that `window` belongs to (itself for a top-level window), or nullptr for a
    // handle that names no window. Remembered, since handles are never reused.
    HWND TopLevelOf(HWND window)
    {
        if (const auto known = top_level_of.find(window); known != top_level_of.end()) return known->second;
        HWND current = window;
        while (const std::optional<WindowInfo> info = DescribeWindow(current)) {
            if (IsTopLevel(*info)) {
                top_level_of.emplace(window, current);
                return current;
            }
            current = info->parent;
        }
        return nullptr;
    }

    qt::TopLevelView* ViewOf(HWND window) const
    {
        const auto found = views.find(window);
        return found != views.end() ? found->second.get() : nullptr;
    }

    void Sync(HWND top_level)
    {
        const std::optional<WindowInfo> info = DescribeWindow(top_level);
        if (!info) return;
        qt::TopLevelView* view = ViewOf(top_level);
        if (view == nullptr)
            view = views.emplace(top_level, std::make_unique<qt::TopLevelView>(top_level, *style, input))
                       .first->second.get();
        view->Sync(*info, ViewOf(info->owner));
    }

    // Asks Qt to repaint the window's rectangle in its top-level view: all of the view for the
    // top-level window itself.
    void UpdateArea(HWND window, HWND top_level)
    {
        qt::TopLevelView* view = ViewOf(top_level);
        if (view == nullptr) return;
        if (const std::optional<QRect> area = qt::AreaInTopLevel(window, top_level)) {
            view->update(*area);
        } else {
            view->update();
        }
    }

    void SyncAll()
    {
        for (const auto& [window, view] : views) Sync(window);
    }

    // Answers whether the window was a top-level window with a view.
    bool Forget(HWND window)
    {
        top_level_of.erase(window);
        input.Forget(window);
        const auto found = views.find(window);
        if (found == views.end()) return false;
        std::erase_if(top_level_of, [window](const auto& entry) { return entry.second == window; });
        std::unique_ptr<qt::TopLevelView> view = std::move(found->second);
        views.erase(found);
        // A view whose own handler runs now is deleted at the next wait, outside the handler.
        if (view->HandlingEvent()) {
            view->hide();
            retired.push_back(std::move(view));
        }
        return true;
    }

    bool AnyViewShown() const
    {
        for (const auto& [window, view] : views) {
            if (view->isVisible()) return true;
        }
        return false;
    }

    void ApplyWaitCursor(bool shown)
    {
        if (shown == wait_cursor) return;
        wait_cursor = shown;
        if (!shown) {
            QApplication::restoreOverrideCursor();
            return;
        }
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        // A long call follows, during which no event is handled: show the windows as they are now.
        for (const auto& [window, view] : views) {
            if (view->isVisible()) view->repaint();
        }
    }

    qt::ViewOfWindow ViewLookup() const
    {
        return [this](HWND window) { return ViewOf(window); };
    }

    std::unique_ptr<QApplication> owned_application;
    std::unique_ptr<QStyle> style;
    std::unordered_map<HWND, std::unique_ptr<qt::TopLevelView>> views;
    std::unordered_map<HWND, HWND> top_level_of;
    std::vector<std::unique_ptr<qt::TopLevelView>> retired;
    qt::InputGate input;
    qt::EventWait wait;
    qt::ScreenshotSchedule screenshot;
    bool wait_cursor = false;
};

QtDriver::QtDriver(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {}

QtDriver::~QtDriver() = default;

void QtDriver::WaitForInput(std::optional<Milliseconds> deadline)
{
    impl_->retired.clear();
    if (impl_->screenshot.Due() && impl_->AnyViewShown())
        impl_->screenshot.Taken(qt::WriteScreenshot(impl_->ViewLookup(), impl_->screenshot.Path()));
    // An input kept from an earlier turn goes first, and takes effect before the driver waits.
    if (impl_->input.StartTurn()) return;
    if (impl_->screenshot.Closing()) {
        impl_->screenshot.CloseInnermost();
        qt::EventWait::HandlePending();
        return;
    }
    if (impl_->wait.Wait(deadline)) impl_->screenshot.CountTick();
}

void QtDriver::WindowCreated(HWND window)
{
    if (impl_->TopLevelOf(window) == window) impl_->Sync(window);
}

void QtDriver::WindowDestroyed(HWND window)
{
    if (impl_->Forget(window)) impl_->SyncAll();  // its owner may take input again
}

void QtDriver::WindowChanged(HWND window, WindowChange change)
{
    const HWND top_level = impl_->TopLevelOf(window);
    if (top_level == window) {
        impl_->Sync(window);
        return;
    }
    switch (change) {
        case WindowChange::Text:
        case WindowChange::Appearance:
            return;  // the layer marks the control too, and has it painted (Paint) before it waits
        case WindowChange::State:
            impl_->UpdateArea(window, top_level);  // a control that hides is not painted again
            return;
        case WindowChange::Focus:
        case WindowChange::Geometry:
            break;
    }
    // The focus also decides which button shows as the default one, and a control that moved
    // leaves its old place behind: the whole window.
    if (qt::TopLevelView* view = impl_->ViewOf(top_level)) view->update();
}

void QtDriver::Paint(HWND window)
{
    impl_->UpdateArea(window, impl_->TopLevelOf(window));
}

void QtDriver::WaitCursorChanged(bool shown)
{
    impl_->ApplyWaitCursor(shown);
}

std::optional<SIZE> QtDriver::FontBaseUnits(const std::string& face, int points)
{
    return QtFontBaseUnits(face, points);
}

std::optional<SIZE> QtDriver::TextExtent(const std::string& face, int points, const std::string& text)
{
    return QtTextExtent(face, points, text);
}

// Where a desktop lets windows go (without panels and docks), so that a dialog opens centred there.
std::optional<RECT> QtDriver::ScreenArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return std::nullopt;
    const QRect area = screen->availableGeometry();
    if (area.isEmpty()) return std::nullopt;
    return RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

bool QtDriver::ProcessPendingEvents()
{
    const bool handed_on = impl_->input.StartTurn();
    qt::EventWait::HandlePending();
    return handed_on;
}

std::string QtDriver::SaveScreenshot(const std::string& path) const
{
    return qt::WriteScreenshot(impl_->ViewLookup(), path);
}

void QtDriver::ScheduleScreenshot(ScreenshotPlan plan)
{
    impl_->screenshot.Plan(std::move(plan));
}

std::optional<std::string> QtDriver::ScheduledScreenshotOutcome() const
{
    return impl_->screenshot.Outcome();
}

bool QtDriver::WaitCursorApplied() const
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

std::unique_ptr<QtDriver> MakeQtDriver(int& argc, char** argv)
{
    return std::make_unique<QtDriver>(argc, argv);
}

}  // namespace platform
