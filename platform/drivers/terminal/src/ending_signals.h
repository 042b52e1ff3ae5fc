// Ctrl+C from outside (SIGINT) and a request to end (SIGTERM), taken as input: both are blocked for
// the calling thread while the object lives and read from a descriptor that poll() watches, so no
// handler runs at an awkward moment.
#pragma once

#include <csignal>

namespace platform::terminal {

class EndingSignals {
public:
    EndingSignals();
    ~EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

    int fd() const { return fd_; }
    // Reads the signals that arrived; answers whether any did.
    bool Take();

private:
    sigset_t signals_;
    sigset_t previous_mask_;
    int fd_ = -1;
};

}  // namespace platform::terminal
