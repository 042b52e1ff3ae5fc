// Waiting without a display: the idle handler if there is one, else the clock moves to the
// deadline, virtually or by sleeping.
#include "headless/headless_driver.h"

#include <stdexcept>
#include <thread>
#include <utility>

#include <platform/window_view.h>

namespace platform {

HeadlessDriver::IdleHandler HeadlessDriver::SetIdleHandler(IdleHandler handler)
{
    return std::exchange(idle_handler_, std::move(handler));
}

void HeadlessDriver::WaitForInput(std::optional<Milliseconds> deadline)
{
    if (idle_handler_) {
        idle_handler_(deadline);
        return;
    }
    if (!deadline) {
        throw std::logic_error(
            "headless driver: the message loop waits for input with no timer armed and no script to "
            "run, so it would wait for ever");
    }
    LetTimePass(*deadline);
}

void HeadlessDriver::LetTimePass(Milliseconds deadline)
{
    Clock& clock = CurrentClock();
    if (auto* virtual_clock = dynamic_cast<VirtualClock*>(&clock)) {
        virtual_clock->AdvanceTo(deadline);
        return;
    }
    const Milliseconds wait = deadline - clock.Now();
    if (wait > Milliseconds::zero()) {
        std::this_thread::sleep_for(wait);
    }
}

int HeadlessDriver::Paints(HWND window) const
{
    return PaintCount(window);
}

}  // namespace platform
