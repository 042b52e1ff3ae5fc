// The terminal display driver: the layer's windows drawn with ncurses on a character terminal, so
// that the dialog can be operated over a remote shell.
//
// The driver draws every visible top-level window from the layer's records (window_view.h) at
// each idle turn of the loop and keeps no state of its own: the dialog centred in the terminal
// with its frame and caption, a message box over it where the layer places it, the window under
// it dimmed. A terminal too small for the dialog shows a notice and the window in front as lines
// until it is made larger. Keys and mouse clicks go through the input path (input.h); nothing
// typed is echoed. Ctrl+C, SIGINT and SIGTERM close the windows innermost first (a message box
// through its Cancel, No or OK button), so that the program ends cleanly.
//
// The layer's loop stays the only loop: WaitForInput sleeps in poll() on the terminal's input
// (and the ending signals) until the deadline, which is read on the layer's clock, so the driver
// is meant for the real clock.
//
// This header names no curses type. A program that shows windows with the driver only sometimes
// loads it as a module (see TerminalDriverModule) and so needs no curses library otherwise.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <platform/driver.h>

namespace platform {

class TerminalDriver final : public Driver {
public:
    // Takes over the terminal on standard input and output until it is destroyed, which gives it
    // back as it was. Throws std::runtime_error when they are not a terminal ncurses can drive.
    TerminalDriver();
    ~TerminalDriver() override;
    TerminalDriver(const TerminalDriver&) = delete;
    TerminalDriver& operator=(const TerminalDriver&) = delete;

    void WaitForInput(std::optional<Milliseconds> deadline) override;
    void WindowCreated(HWND window) override;
    void WindowDestroyed(HWND window) override;
    void WindowChanged(HWND window, WindowChange change) override;
    void Paint(HWND window) override;
    void WaitCursorChanged(bool shown) override;
    // One cell is 3 by 8 dialog units of any font (see src/cells.h).
    std::optional<SIZE> FontBaseUnits(const std::string& face, int points) override;
    std::optional<SIZE> TextExtent(const std::string& face, int points, const std::string& text) override;
    std::optional<RECT> ScreenArea() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// What the driver's module exports, under the name kTerminalDriverModuleEntry, so that a program
// loads it by path and finds it there.
struct TerminalDriverModule {
    int version = 1;
    // Throws as TerminalDriver's constructor does.
    std::unique_ptr<Driver> (*make_driver)() = nullptr;
};

inline constexpr const char* kTerminalDriverModuleFile = "platform_terminal_driver.so";
inline constexpr const char* kTerminalDriverModuleEntry = "platform_terminal_driver_module";
inline constexpr int kTerminalDriverModuleVersion = 1;

}  // namespace platform
