// The driver nettest-host installs over the one that shows the windows: it forwards everything,
// refreshes the terminal view each time the loop goes idle (after every tick and every action),
// ends the run cleanly when the time limit comes, by closing the windows innermost first, and
// notes whether a dialog window was ever shown (a dialog refused at start-up never is).
#pragma once

#include <optional>

#include <platform/forwarding_driver.h>

#include "hostapp/terminal_view.h"

namespace hostapp {

class WatchingDriver final : public platform::ForwardingDriver {
public:
    // `view` may be null; `end_at` is a time on the current clock, or none.
    WatchingDriver(platform::Driver& inner, TerminalView* view, std::optional<platform::Milliseconds> end_at);

    void WaitForInput(std::optional<platform::Milliseconds> deadline) override;

    bool time_limit_reached() const { return time_limit_reached_; }
    bool dialog_shown() const { return dialog_shown_; }

private:
    TerminalView* view_;
    std::optional<platform::Milliseconds> end_at_;
    bool time_limit_reached_ = false;
    bool dialog_shown_ = false;
};

}  // namespace hostapp
