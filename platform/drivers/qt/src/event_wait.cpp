#include "event_wait.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <limits>

namespace platform::qt {

EventWait::EventWait()
{
    wake_.setSingleShot(true);
    // A coarse timer may fire up to 5 % early, which would only cost an extra turn of the loop;
    // a precise one wakes once per deadline.
    wake_.setTimerType(Qt::PreciseTimer);
}

bool EventWait::Wait(std::optional<Milliseconds> deadline)
{
    if (deadline) {
        const Milliseconds remaining = *deadline - CurrentClock().Now();
        if (remaining.count() <= 0) {
            HandlePending();
            return true;
        }
        const auto longest = Milliseconds(std::numeric_limits<int>::max());
        wake_.start(static_cast<int>(std::min(remaining, longest).count()));
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    wake_.stop();
    return deadline && CurrentClock().Now() >= *deadline;
}

void EventWait::HandlePending()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace platform::qt
