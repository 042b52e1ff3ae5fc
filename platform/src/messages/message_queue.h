// The one message queue: posted messages and a person's input, first in, first out.
//
// Keyboard input is queued for the window that took input when it was given; it goes to the
// control that has the focus in that window when the loop takes it, as typed keys do.
#pragma once

#include <optional>

#include "platform/messages.h"

namespace platform::detail {

struct QueuedMessage {
    MSG message;
    bool from_input = false;
};

void Enqueue(const MSG& message, bool from_input = false);
std::optional<QueuedMessage> Dequeue();
bool QueueEmpty();
// The control that the last queued click will focus, or nullptr when no click is queued.
HWND PendingClickTarget();

}  // namespace platform::detail
