// The headless driver: shows nothing and waits without a display.
//
// When the layer's loop is idle, WaitForInput calls the idle handler if one is set (the test kit
// sets one that runs the next step of its script). Without a handler it lets the time pass until
// the deadline: a virtual clock, when that is the current clock, is moved to the deadline at once;
// on the real clock the thread sleeps until then. Waiting without a handler and without a deadline
// could never end, so it throws std::logic_error.
//
// It keeps no state of its own beyond how often each window was painted.
#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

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
    void Paint(HWND window) override;
    void WindowDestroyed(HWND window) override;

    // How often the layer had this driver paint the window since its creation.
    int Paints(HWND window) const;

private:
    void LetTimePass(Milliseconds deadline);

    IdleHandler idle_handler_;
    std::unordered_map<HWND, int> paints_;
};

}  // namespace platform
