// Display: the seam to a display driver, the read-only view of a window it is given, and the screen.
//
// The driver seam's slot, and the built-in driver that stands in when nobody installed one.
#include "platform/driver.h"

#include <atomic>
#include <stdexcept>
#include <thread>

namespace platform {

namespace {

// Shows nothing. Waiting means letting time pass until the deadline: at once on a virtual clock,
// by sleeping on any other. Without a deadline nothing could ever end the wait.
class FallbackDriver final : public Driver {
public:
    void WaitForInput(std::optional<Milliseconds> deadline) override
    {
        if (!deadline) {
            throw std::logic_error(
                "the message loop waits for input that nothing can deliver: no display driver is installed "
                "and no timer is armed");
        }
        Clock& clock = CurrentClock();
        if (auto* virtual_clock = dynamic_cast<VirtualClock*>(&clock)) {
            virtual_clock->AdvanceTo(*deadline);
            return;
        }
        const Milliseconds remaining = *deadline - clock.Now();
        if (remaining > Milliseconds::zero()) std::this_thread::sleep_for(remaining);
    }
};

FallbackDriver& TheFallbackDriver()
{
    static FallbackDriver driver;
    return driver;
}

std::atomic<Driver*> installed_driver{nullptr};

}  // namespace

Driver& CurrentDriver()
{
    Driver* driver = installed_driver.load(std::memory_order_acquire);
    return driver ? *driver : TheFallbackDriver();
}

void SetDriver(Driver* driver)
{
    installed_driver.store(driver, std::memory_order_release);
}

}  // namespace platform
