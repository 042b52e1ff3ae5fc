// The Qt display driver: the layer's top-level windows (dialogs, message boxes) as real windows on
// Qt 6 Widgets.
//
// Every top-level window of the layer is shown as one Qt top-level window with its caption and
// close box, its client area sized from the layer's pixel rectangle. The driver paints the child
// windows from the layer's records (window_view.h) at every repaint and keeps no state of its own:
// no Qt widget holds a checked state or a text. Mouse clicks, keys and the close box go through
// the input path (input.h), the same path the test kit uses, so the layer decides what they do.
//
// The layer's loop stays the only loop: WaitForInput sleeps in Qt's event wait until input arrives
// or the deadline comes, and uses no processor time in between. Deadlines are read on the layer's
// clock, so the driver is meant for the real clock.
//
// This header names no Qt type: a program that uses the driver need not see Qt.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <platform/driver.h>

namespace platform {

// A screenshot to take while the program runs: once `after_ticks` waits have ended because their
// deadline came (a timer became due), the next wait first writes every visible top-level window
// into `path` as PNG. With `close_afterwards`, the driver then closes the windows innermost first
// (close box, or Esc where the layer refuses the close box), so that the program comes to an end.
struct ScreenshotPlan {
    std::string path;
    int after_ticks = 0;
    bool close_afterwards = true;
};

class QtDriver final : public Driver {
public:
    // Uses the running QApplication, or creates one from argc and argv (which must outlive the
    // driver) and owns it.
    QtDriver(int& argc, char** argv);
    ~QtDriver() override;
    QtDriver(const QtDriver&) = delete;
    QtDriver& operator=(const QtDriver&) = delete;

    void WaitForInput(std::optional<Milliseconds> deadline) override;
    void WindowCreated(HWND window) override;
    void WindowDestroyed(HWND window) override;
    void WindowChanged(HWND window, WindowChange change) override;
    void Paint(HWND window) override;
    void WaitCursorChanged(bool shown) override;
    std::optional<SIZE> FontBaseUnits(const std::string& face, int points) override;
    std::optional<SIZE> TextExtent(const std::string& face, int points, const std::string& text) override;
    std::optional<RECT> ScreenArea() override;

    // One turn of input without waiting: hands the layer the next input kept from an earlier turn
    // (the driver passes a person's actions on one per turn, each after the one before has taken
    // effect), then handles the events already queued. Answers whether a kept input was handed on.
    bool ProcessPendingEvents();

    // Writes the visible top-level windows, each at its place and the later ones on top, into one
    // PNG image. Answers an empty text on success, else what went wrong.
    std::string SaveScreenshot(const std::string& path) const;

    void ScheduleScreenshot(ScreenshotPlan plan);
    // The outcome of the scheduled screenshot: nullopt while it is not taken, then the empty text
    // on success or what went wrong.
    std::optional<std::string> ScheduledScreenshotOutcome() const;

    // Whether the wait cursor shows on the driver's windows now.
    bool WaitCursorApplied() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The Qt driver for a program's command line (see QtDriver's constructor).
std::unique_ptr<QtDriver> MakeQtDriver(int& argc, char** argv);

// Whether Qt can open windows here: a platform named by QT_QPA_PLATFORM, a Wayland display, or an
// X display that accepts a connection. Checked without starting Qt, which would abort without one.
bool QtDisplayAvailable();

// The dialog base units of a font as Qt measures it: the average width of "A".."Z" "a".."z"
// rounded, and the character height, in pixels at 96 dots per inch. Needs a running
// QGuiApplication; nullopt for an empty face or a size that is not positive.
std::optional<SIZE> QtFontBaseUnits(const std::string& face, int points);

// The size of `text` as the driver draws it in that font (the same font as QtFontBaseUnits
// measures): the width of its widest line and the height of all its lines, a line ending at
// each '\n' (a "\r\n" counts as one). Needs a running QGuiApplication; nullopt for an empty
// face or a size that is not positive.
std::optional<SIZE> QtTextExtent(const std::string& face, int points, const std::string& text);

// What the driver's module exports, under the name kQtDriverModuleEntry, so that a program loads
// Qt only when it shows windows with it. Each function is the one above of its name; a driver
// the screenshot functions are not given one of the module's own drivers answers so.
struct QtDriverModule {
    int version = 1;
    bool (*display_available)() = nullptr;
    std::unique_ptr<Driver> (*make_driver)(int& argc, char** argv) = nullptr;
    // A driver on Qt's offscreen platform, whatever the environment names: for pictures only.
    std::unique_ptr<Driver> (*make_offscreen_driver)() = nullptr;
    void (*schedule_screenshot)(Driver& driver, const ScreenshotPlan& plan) = nullptr;
    // nullopt while the scheduled screenshot is not taken.
    std::optional<std::string> (*screenshot_outcome)(const Driver& driver) = nullptr;
    std::string (*save_screenshot)(const Driver& driver, const std::string& path) = nullptr;
};

inline constexpr const char* kQtDriverModuleFile = "platform_qt_driver.so";
inline constexpr const char* kQtDriverModuleEntry = "platform_qt_driver_module";
inline constexpr int kQtDriverModuleVersion = 1;

}  // namespace platform
