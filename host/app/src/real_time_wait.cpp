/*
 * Sleeps until a deadline or until SIGINT or SIGTERM arrives, and turns either signal into a close
 * of the front window. The constructor blocks both signals, so that they stay pending until the
 * call operator collects them; the destructor puts the thread's earlier mask back. Once a signal
 * has come, later calls close a window instead of sleeping, so nested windows go one by one.
 */
#include "hostapp/real_time_wait.h"

#include <pthread.h>

#include <cerrno>
#include <ctime>
#include <stdexcept>

#include <platform/input.h>

namespace hostapp {

RealTimeWait::RealTimeWait()
{
    sigemptyset(&ending_signals_);
    sigaddset(&ending_signals_, SIGINT);
    sigaddset(&ending_signals_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &ending_signals_, &previous_mask_);
}

RealTimeWait::~RealTimeWait()
{
    pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
}

void RealTimeWait::operator()(std::optional<platform::Milliseconds> deadline)
{
    if (interrupted_) {
        if (!platform::input::CloseFrontWindow())
            throw std::runtime_error("interrupted, but the window in front refuses to close");
        return;
    }
    int signal = -1;
    if (!deadline) {
        signal = sigwaitinfo(&ending_signals_, nullptr);
    } else {
        const platform::Milliseconds left = *deadline - platform::CurrentClock().Now();
        if (left <= platform::Milliseconds::zero()) return;
        // 2500 ms left becomes 2 s and 500000000 ns; the nanosecond part must stay below one
        // second.
        const timespec timeout{static_cast<time_t>(left.count() / 1000),
                               static_cast<long>(left.count() % 1000) * 1000000L};
        signal = sigtimedwait(&ending_signals_, nullptr, &timeout);
    }
    // A timeout (EAGAIN) or another signal (EINTR) just returns: the loop looks again.
    if (signal == SIGINT || signal == SIGTERM) {
        interrupted_ = true;
        if (!platform::input::CloseFrontWindow())
            throw std::runtime_error("interrupted, but the window in front refuses to close");
    }
}

}  // namespace hostapp
