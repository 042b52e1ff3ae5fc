/*
 * Blocks SIGINT and SIGTERM for the calling thread and turns them into data on a non-blocking
 * signalfd, which Take() drains; the destructor closes it and restores the earlier mask.
 */
#include "ending_signals.h"

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform::terminal {

EndingSignals::EndingSignals()
{
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals_, &previous_mask_);
    fd_ = signalfd(-1, &signals_, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd_ < 0) {
        // errno is saved before later calls can overwrite it. The mask is put back here because a
        // constructor that throws gets no destructor call.
        const int error = errno;
        pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
        throw std::runtime_error(std::string("the terminal driver cannot watch for signals: ") +
                                 std::strerror(error));
    }
}

EndingSignals::~EndingSignals()
{
    close(fd_);
    pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
}

bool EndingSignals::Take()
{
    bool any = false;
    signalfd_siginfo info{};
    while (read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) any = true;
    return any;
}

}  // namespace platform::terminal
