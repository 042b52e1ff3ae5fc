// Display: the seam to a display driver, the read-only view of a window it is given, and the screen.
//
// The driver seam's slot, and the built-in driver that stands in when nobody installed one.
#include "platform/driver.h"

#include <stdexcept>
#include <thread>

#include "display/installed_driver.h"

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

constinit FallbackDriver fallback_driver;

}  // namespace

constinit std::atomic<Driver*> detail::installed_driver{&fallback_driver};

Driver& CurrentDriver()
{
    return detail::InstalledDriver();
}

void SetDriver(Driver* driver)
{
    detail::installed_driver.store(driver != nullptr ? driver : &fallback_driver, std::memory_order_release);
}

}  // namespace platform
