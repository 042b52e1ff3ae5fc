// The loop itself. It never polls: with nothing to do it hands control to the driver, which
// sleeps in its toolkit (or runs the next scripted step) until input arrives or a timer is due.
#include "modal_loop.h"

#include <vector>

#include "dialog_keys.h"
#include "dispatch.h"
#include "message_queue.h"
#include "platform/driver.h"
#include "temporary_objects.h"
#include "timers.h"
#include "window_manager.h"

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
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR;
}

// Typed keys go to the focused window of the window that takes input, or to that window itself.
HWND KeyboardTarget()
{
    HWND active = InnermostModalWindow();
    HWND focus = FocusedWindow();
    if (focus != nullptr && active != nullptr && TopLevelOf(focus) == active) return focus;
    return active;
}

bool DispatchQueuedMessage()
{
    std::optional<QueuedMessage> queued = Dequeue();
    if (!queued) return false;
    MSG message = queued->message;
    if (message.hwnd == nullptr && IsKeyboardMessage(message.message)) message.hwnd = KeyboardTarget();
    if (FindRecord(message.hwnd) == nullptr) return true;  // its window is gone: dropped
    if (HandleDialogKey(message)) return true;
    SendToWindow(message.hwnd, message.message, message.wParam, message.lParam);
    return true;
}

int ReleaseDepthFor(int depth)
{
    return depth <= 1 ? 0 : depth;
}

}  // namespace

int RunModalLoop(ModalLoop& loop)
{
    RunningLoopScope running(loop);
    const int depth = ModalDepth();
    while (!Finished(loop)) {
        if (DispatchQueuedMessage()) continue;
        if (PaintDirtyWindows()) continue;
        ReleaseTemporaryObjects(ReleaseDepthFor(depth));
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

int ModalDepth()
{
    return static_cast<int>(RunningLoops().size());
}

}  // namespace platform::detail
