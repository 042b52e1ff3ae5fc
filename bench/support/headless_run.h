// HeadlessRun: a virtual clock and the headless driver, installed for the lifetime of the object
// (one benchmark run); the clock and driver in use before are back afterwards.
//
// The benchmark drives the dialog's loop through the driver's idle handler: the loop calls it
// each time it has nothing left to do, with the due time of the next timer.
#pragma once

#include <headless/headless_driver.h>
#include <platform/clock.h>
#include <platform/driver.h>

namespace bench {

class HeadlessRun {
public:
    HeadlessRun() : previous_clock_(&platform::CurrentClock()), previous_driver_(&platform::CurrentDriver())
    {
        platform::SetClock(&clock);
        platform::SetDriver(&driver);
    }
    ~HeadlessRun()
    {
        platform::SetDriver(previous_driver_);
        platform::SetClock(previous_clock_);
    }
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    platform::VirtualClock clock;
    platform::HeadlessDriver driver;

private:
    platform::Clock* previous_clock_;
    platform::Driver* previous_driver_;
};

}  // namespace bench
