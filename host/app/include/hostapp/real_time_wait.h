// How a headless run without a script waits: on the real clock, asleep until the loop's next timer
// is due, and woken early only by Ctrl+C (SIGINT) or a request to end (SIGTERM), which close the
// windows so that the run ends cleanly. It is the headless driver's idle handler.
//
// The two signals are blocked for the calling thread while the object lives and taken with
// sigtimedwait, so no handler runs at an awkward moment and nothing polls.
#pragma once

#include <csignal>
#include <optional>

#include <platform/clock.h>

namespace hostapp {

class RealTimeWait {
public:
    RealTimeWait();
    ~RealTimeWait();
    RealTimeWait(const RealTimeWait&) = delete;
    RealTimeWait& operator=(const RealTimeWait&) = delete;

    void operator()(std::optional<platform::Milliseconds> deadline);

    bool interrupted() const { return interrupted_; }

private:
    sigset_t ending_signals_;
    sigset_t previous_mask_;
    bool interrupted_ = false;
};

}  // namespace hostapp
