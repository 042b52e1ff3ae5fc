// The headless driver: shows nothing and waits without a display.
//
// When the layer's loop is idle, WaitForInput calls the idle handler if one is set (the test kit
// sets one that runs the next step of its script). Without a handler it lets the time pass until
// the deadline: a virtual clock, when that is the current clock, is moved to the deadline at once;
// on the real clock the thread sleeps until then. Waiting without a handler and without a deadline
// could never end, so it throws std::logic_error.
//
// It keeps no state of its own: how often a window was painted is kept in its record.
#pragma once

#include <functional>
#include <optional>

#include <platform/driver.h>

namespace platform {

class HeadlessDriver final : public Driver {
public:
    // Runs when the loop is idle, with the loop's deadline; an exception from it leaves
    // WaitForInput.
    using IdleHandler = std::function<void(std::optional<Milliseconds> deadline)>;

    // Returns the previous handler; an empty one removes it.
    IdleHandler SetIdleHandler(IdleHandler handler);

    void WaitForInput(std::optional<Milliseconds> deadline) override;

    // How often the layer painted the window since its creation (0 once it is destroyed).
    int Paints(HWND window) const;

private:
    void LetTimePass(Milliseconds deadline);

    IdleHandler idle_handler_;
};

}  // namespace platform
