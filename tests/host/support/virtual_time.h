// Runs a test on virtual time: installs a VirtualClock as the layer's clock for the scope and puts
// the previous clock back on the way out.
#pragma once

#include <platform/clock.h>

namespace host_test {

class VirtualTime {
public:
    void Advance(int milliseconds) { clock_.Advance(platform::Milliseconds{milliseconds}); }

private:
    platform::VirtualClock clock_;
    platform::ScopedClock installed_{clock_};
};

}  // namespace host_test
