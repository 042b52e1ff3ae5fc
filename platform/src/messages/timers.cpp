// The timer table: a short list scanned in place, so that firing a timer allocates nothing.
#include "messages/timers.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "messages/dispatch.h"
#include "platform/messages.h"
#include "windows/window_manager.h"

namespace platform::detail {
namespace {

struct Timer {
    HWND window;
    UINT_PTR id;
    Milliseconds period;
    Milliseconds due;
    std::uint64_t order;  // ties between timers due at once go to the one armed first
    TimerCallback callback;
};

// A period shorter than this is raised to it, so that a zero period cannot starve the loop.
constexpr Milliseconds kShortestPeriod{10};

std::vector<Timer>& Timers()
{
    static auto* timers = new std::vector<Timer>;
    return *timers;
}

std::uint64_t NextOrder()
{
    static std::uint64_t order = 0;
    return ++order;
}

Timer* FindTimer(HWND window, UINT_PTR id)
{
    for (Timer& timer : Timers()) {
        if (timer.window == window && timer.id == id) return &timer;
    }
    return nullptr;
}

Timer* EarliestDue()
{
    Timer* earliest = nullptr;
    for (Timer& timer : Timers()) {
        if (earliest == nullptr || timer.due < earliest->due ||
            (timer.due == earliest->due && timer.order < earliest->order)) {
            earliest = &timer;
        }
    }
    return earliest;
}

}  // namespace

bool ArmTimer(HWND window, UINT_PTR id, UINT period_ms, TimerCallback callback)
{
    if (FindRecord(window) == nullptr) return false;
    const Milliseconds period = std::max(Milliseconds{period_ms}, kShortestPeriod);
    const Milliseconds due = CurrentClock().Now() + period;
    if (Timer* armed = FindTimer(window, id)) {
        *armed = Timer{window, id, period, due, NextOrder(), callback};
    } else {
        Timers().push_back(Timer{window, id, period, due, NextOrder(), callback});
    }
    return true;
}

bool DisarmTimer(HWND window, UINT_PTR id)
{
    return std::erase_if(Timers(), [&](const Timer& t) { return t.window == window && t.id == id; }) > 0;
}

void DisarmTimersOf(HWND window)
{
    std::erase_if(Timers(), [&](const Timer& t) { return t.window == window; });
}

std::optional<Milliseconds> EarliestTimerDue()
{
    const Timer* earliest = EarliestDue();
    if (earliest == nullptr) return std::nullopt;
    return earliest->due;
}

bool FireDueTimer()
{
    const Milliseconds now = CurrentClock().Now();
    Timer* timer = EarliestDue();
    if (timer == nullptr || timer->due > now) return false;
    // Due again one period from now; the handler may still kill or re-arm it.
    timer->due = now + timer->period;
    timer->order = NextOrder();
    const HWND window = timer->window;
    const UINT_PTR id = timer->id;
    const TimerCallback callback = timer->callback;
    if (callback == nullptr) {
        SendToWindow(window, WM_TIMER, id, 0);
        return true;
    }
    const MSG message{window, WM_TIMER, id, 0};
    CurrentMessageScope scope(message);
    callback(window, WM_TIMER, id, static_cast<DWORD>(now.count()));
    return true;
}

}  // namespace platform::detail
