// The driver nettest-host installs over the one that shows the windows: it forwards everything,
// refreshes the terminal view each time the loop goes idle (after every tick and every action),
// and ends the run cleanly when the time limit comes, by closing the windows innermost first.
#pragma once

#include <optional>

#include <platform/driver.h>

#include "hostapp/terminal_view.h"

namespace hostapp {

class WatchingDriver final : public platform::Driver {
public:
    // `view` may be null; `end_at` is a time on the current clock, or none.
    WatchingDriver(platform::Driver& inner, TerminalView* view, std::optional<platform::Milliseconds> end_at);

    void WaitForInput(std::optional<platform::Milliseconds> deadline) override;
    void WindowCreated(HWND window) override { inner_.WindowCreated(window); }
    void WindowDestroyed(HWND window) override { inner_.WindowDestroyed(window); }
    void WindowChanged(HWND window, platform::WindowChange change) override
    {
        inner_.WindowChanged(window, change);
    }
    void Paint(HWND window) override { inner_.Paint(window); }
    void WaitCursorChanged(bool shown) override { inner_.WaitCursorChanged(shown); }
    std::optional<SIZE> FontBaseUnits(const std::string& face, int points) override
    {
        return inner_.FontBaseUnits(face, points);
    }

    bool time_limit_reached() const { return time_limit_reached_; }

private:
    platform::Driver& inner_;
    TerminalView* view_;
    std::optional<platform::Milliseconds> end_at_;
    bool time_limit_reached_ = false;
};

}  // namespace hostapp
