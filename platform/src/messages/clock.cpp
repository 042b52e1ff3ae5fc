// The clock seam: the real clock on the system's steady clock, and the slot that holds the clock
// in use.
#include "platform/clock.h"

#include <atomic>

namespace platform {

namespace {

RealClock& TheRealClock()
{
    static RealClock clock;
    return clock;
}

// Null means the real clock; an atomic because a driver's thread may read the time.
std::atomic<Clock*> installed_clock{nullptr};

}  // namespace

Milliseconds RealClock::Now() const
{
    return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

Clock& CurrentClock()
{
    Clock* clock = installed_clock.load(std::memory_order_acquire);
    return clock ? *clock : TheRealClock();
}

void SetClock(Clock* clock)
{
    installed_clock.store(clock, std::memory_order_release);
}

}  // namespace platform
