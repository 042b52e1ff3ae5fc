// The queue keeps its storage: it empties whenever the loop goes idle, and then starts again at the
// front of the same buffer, so a steady stream of messages allocates nothing.
#include "messages/message_queue.h"

#include <vector>

namespace platform::detail {
namespace {

struct Queue {
    std::vector<QueuedMessage> messages;
    std::size_t head = 0;  // the next message to take
};

Queue& TheQueue()
{
    static auto* queue = new Queue;
    return *queue;
}

}  // namespace

void Enqueue(const MSG& message, bool from_input)
{
    TheQueue().messages.push_back(QueuedMessage{message, from_input});
}

std::optional<QueuedMessage> Dequeue()
{
    Queue& queue = TheQueue();
    if (queue.head == queue.messages.size()) return std::nullopt;
    const QueuedMessage front = queue.messages[queue.head++];
    if (queue.head == queue.messages.size()) {
        queue.messages.clear();
        queue.head = 0;
    }
    return front;
}

bool QueueEmpty()
{
    return TheQueue().head == TheQueue().messages.size();
}

HWND PendingClickTarget()
{
    const Queue& queue = TheQueue();
    for (std::size_t i = queue.messages.size(); i > queue.head; --i) {
        const QueuedMessage& queued = queue.messages[i - 1];
        if (queued.from_input && queued.message.message == WM_LBUTTONDOWN) return queued.message.hwnd;
    }
    return nullptr;
}

}  // namespace platform::detail
