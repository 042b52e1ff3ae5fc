// Sleeping in Qt's event wait until input arrives or a deadline on the layer's clock comes.
//
// A single-shot timer at the deadline wakes the wait; without a deadline only an event does. The
// thread sleeps in the toolkit's own wait in between, so an idle window costs no processor time.
#pragma once

#include <QTimer>

#include <optional>

#include <platform/clock.h>

namespace platform::qt {

class EventWait {
public:
    EventWait();

    // Handles the events that arrive until at least one has been handled or `deadline` came.
    // Answers whether the deadline has come.
    bool Wait(std::optional<Milliseconds> deadline);

    // Handles the events already queued without waiting.
    static void HandlePending();

private:
    QTimer wake_;
};

}  // namespace platform::qt
