// The clock seam: where the layer's timers take their time from.
//
// The layer reads time only through CurrentClock(). The real clock follows the system's steady
// clock; a VirtualClock moves only when told to, so that timers run deterministically in tests.
#pragma once

#include <chrono>

#include "platform/types.h"

namespace platform {

using Milliseconds = std::chrono::milliseconds;

class Clock {
public:
    virtual ~Clock() = default;
    // Time since an arbitrary fixed start, never going backwards.
    virtual Milliseconds Now() const = 0;
};

class PLATFORM_API RealClock final : public Clock {
public:
    Milliseconds Now() const override;
};

class PLATFORM_API VirtualClock final : public Clock {
public:
    Milliseconds Now() const override { return now_; }
    void Advance(Milliseconds by) { now_ += by; }
    void AdvanceTo(Milliseconds when)
    {
        if (when > now_) now_ = when;
    }

private:
    Milliseconds now_{0};
};

// The clock in use; the real clock until SetClock names another. Passing nullptr restores the
// real clock. The caller keeps the clock alive while it is installed.
PLATFORM_API Clock& CurrentClock();
PLATFORM_API void SetClock(Clock* clock);

// Installs a clock for a scope; the previous one is back on every exit.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock) : previous_(&CurrentClock()) { SetClock(&clock); }
    ~ScopedClock() { SetClock(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

}  // namespace platform
