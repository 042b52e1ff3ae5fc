// Messages: the one queue, dispatch, timers on the layer's clock and the nested modal loops.
//
// The loop itself. It never polls: with nothing to do it hands control to the driver, which
// sleeps in its toolkit (or runs the next scripted step) until input arrives or a timer is due.
#include "messages/modal_loop.h"

#include <vector>

#include "dialogs/dialog_keys.h"
#include "input/input_acceptance.h"
#include "messages/dispatch.h"
#include "messages/message_queue.h"
#include "messages/timers.h"
#include "platform/driver.h"
#include "windows/temporary_objects.h"
#include "windows/window_manager.h"

namespace platform::detail {
namespace {

std::vector<ModalLoop*>& RunningLoops()
{
    static auto* loops = new std::vector<ModalLoop*>;
    return *loops;
}

// Enters the loop into the stack of running loops and marks its window modal while it runs.
class RunningLoopScope {
public:
    explicit RunningLoopScope(ModalLoop& loop) : loop_(loop)
    {
        RunningLoops().push_back(&loop);
        SetModalFlag(true);
    }
    ~RunningLoopScope()
    {
        std::erase(RunningLoops(), &loop_);
        SetModalFlag(false);
    }
    RunningLoopScope(const RunningLoopScope&) = delete;
    RunningLoopScope& operator=(const RunningLoopScope&) = delete;

private:
    void SetModalFlag(bool modal)
    {
        if (WindowRecord* record = FindRecord(loop_.window)) {
            record->modal = modal;
            NotifyChanged(*record, WindowChange::State);
        }
    }
    ModalLoop& loop_;
};

bool Finished(const ModalLoop& loop)
{
    return loop.ended || FindRecord(loop.window) == nullptr;
}

bool IsKeyboardMessage(UINT message)
{
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR || message == WM_SYSCHAR;
}

// Keys go to the focused control of the window they were given to, or to that window itself.
HWND KeyboardTarget(HWND top_level)
{
    const HWND focus = FocusedWindow();
    return focus != nullptr && TopLevelOf(focus) == top_level ? focus : top_level;
}

void Deliver(const MSG& message)
{
    if (FindRecord(message.hwnd) == nullptr) return;  // its window is gone: dropped
    if (HandleDialogKey(message)) return;
    SendToWindow(message.hwnd, message.message, message.wParam, message.lParam);
}

// A person's action goes where it would land now, and only if it can still be taken there; the
// dialog's own keys (Tab, Enter, ...) work even while the focused control cannot take input.
void DeliverInput(MSG input)
{
    if (!TakesInputNow(input.hwnd)) return;
    if (IsKeyboardMessage(input.message)) {
        input.hwnd = KeyboardTarget(input.hwnd);
        if (HandleDialogKey(input)) return;
    }
    if (TakesInputNow(input.hwnd)) SendToWindow(input.hwnd, input.message, input.wParam, input.lParam);
}

bool DispatchQueuedMessage()
{
    std::optional<QueuedMessage> queued = Dequeue();
    if (!queued) return false;
    if (queued->from_input) {
        DeliverInput(queued->message);
    } else {
        Deliver(queued->message);
    }
    return true;
}

}  // namespace

int RunModalLoop(ModalLoop& loop)
{
    RunningLoopScope running(loop);
    const int run_level = ModalRunLevel();  // the run this loop belongs to
    while (!Finished(loop)) {
        if (DispatchQueuedMessage()) continue;
        if (PaintDirtyWindows()) continue;
        ReleaseTemporaryObjects(run_level);
        if (FireDueTimer()) continue;
        CurrentDriver().WaitForInput(EarliestTimerDue());
    }
    return loop.ended ? loop.result : -1;
}

void EndModalLoop(HWND window, int result)
{
    if (WindowRecord* record = FindRecord(window); record != nullptr && record->loop != nullptr) {
        record->loop->End(result);
    }
}

HWND InnermostModalWindow()
{
    for (auto it = RunningLoops().rbegin(); it != RunningLoops().rend(); ++it) {
        if (FindRecord((*it)->window) != nullptr) return (*it)->window;
    }
    return nullptr;
}

}  // namespace platform::detail
