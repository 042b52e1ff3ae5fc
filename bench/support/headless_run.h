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

struct HeadlessRun {
    platform::VirtualClock clock;
    platform::HeadlessDriver driver;

private:
    platform::ScopedClock installed_clock_{clock};
    platform::ScopedDriver installed_driver_{driver};
};

}  // namespace bench
