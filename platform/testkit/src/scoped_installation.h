// Installing the layer's clock or driver for a scope: the previous one is back on every exit.
#pragma once

#include <platform/clock.h>
#include <platform/driver.h>

namespace testkit {

class ScopedClock {
public:
    explicit ScopedClock(platform::Clock& clock) : previous_(&platform::CurrentClock())
    {
        platform::SetClock(&clock);
    }
    ~ScopedClock() { platform::SetClock(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    platform::Clock* previous_;
};

class ScopedDriver {
public:
    explicit ScopedDriver(platform::Driver& driver) : previous_(&platform::CurrentDriver())
    {
        platform::SetDriver(&driver);
    }
    ~ScopedDriver() { platform::SetDriver(previous_); }
    ScopedDriver(const ScopedDriver&) = delete;
    ScopedDriver& operator=(const ScopedDriver&) = delete;

private:
    platform::Driver* previous_;
};

}  // namespace testkit
