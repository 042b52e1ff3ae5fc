// Runs a test on virtual time: installs a VirtualClock as the layer's clock for the scope and puts
// the previous clock back on the way out.
#pragma once

#include <platform/clock.h>

namespace host_test {

class VirtualTime {
public:
    VirtualTime() : previous_(&platform::CurrentClock()) { platform::SetClock(&clock_); }
    ~VirtualTime() { platform::SetClock(previous_); }
    VirtualTime(const VirtualTime&) = delete;
    VirtualTime& operator=(const VirtualTime&) = delete;

    void Advance(int milliseconds) { clock_.Advance(platform::Milliseconds{milliseconds}); }

private:
    platform::VirtualClock clock_;
    platform::Clock* previous_;
};

}  // namespace host_test
