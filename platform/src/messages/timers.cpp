// The timer table: the armed timers by window and id, and a heap of them by due time, so that
// arming, killing and firing cost the same with one timer as with a thousand. A killed timer's
// node is kept for the next one armed, so that a tick that kills and re-arms its timer allocates
// nothing.
#include "messages/timers.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "messages/dispatch.h"
#include "platform/messages.h"
#include "windows/window_manager.h"

namespace platform::detail {
namespace {

struct Timer {
    Milliseconds period;
    Milliseconds due;
    std::uint64_t order;  // ties between timers due at once go to the one armed (or fired) first
    TimerCallback callback;
    std::size_t heap_slot = 0;
};

struct TimerKey {
    HWND window;
    UINT_PTR id;
    friend bool operator==(const TimerKey&, const TimerKey&) = default;
};

struct TimerKeyHash {
    std::size_t operator()(const TimerKey& key) const
    {
        return std::hash<const void*>()(key.window) ^ (std::hash<UINT_PTR>()(key.id) * 0x9E3779B97F4A7C15ull);
    }
};

using TimerTable = std::unordered_map<TimerKey, Timer, TimerKeyHash>;
using TimerEntry = TimerTable::value_type;

struct Timers {
    TimerTable armed;
    std::vector<TimerTable::node_type> spare;
    std::vector<TimerEntry*> heap;  // a binary min-heap by (due, order)
};

// A period shorter than this is raised to it, so that a zero period cannot starve the loop.
constexpr Milliseconds kShortestPeriod{10};

Timers& TheTimers()
{
    static auto* timers = new Timers;
    return *timers;
}

std::uint64_t NextOrder()
{
    static std::uint64_t order = 0;
    return ++order;
}

bool DueBefore(const TimerEntry* a, const TimerEntry* b)
{
    return a->second.due < b->second.due ||
           (a->second.due == b->second.due && a->second.order < b->second.order);
}

void Place(std::vector<TimerEntry*>& heap, std::size_t slot, TimerEntry* entry)
{
    heap[slot] = entry;
    entry->second.heap_slot = slot;
}

// Moves the entry at `slot` up or down until the heap is in order again.
void Settle(std::vector<TimerEntry*>& heap, std::size_t slot)
{
    TimerEntry* const entry = heap[slot];
    while (slot > 0 && DueBefore(entry, heap[(slot - 1) / 2])) {
        Place(heap, slot, heap[(slot - 1) / 2]);
        slot = (slot - 1) / 2;
    }
    for (;;) {
        std::size_t earliest = slot;
        const TimerEntry* earliest_entry = entry;
        for (std::size_t child = 2 * slot + 1; child <= 2 * slot + 2 && child < heap.size(); ++child) {
            if (DueBefore(heap[child], earliest_entry)) {
                earliest = child;
                earliest_entry = heap[child];
            }
        }
        if (earliest == slot) break;
        Place(heap, slot, heap[earliest]);
        slot = earliest;
    }
    Place(heap, slot, entry);
}

void TakeOffHeap(std::vector<TimerEntry*>& heap, const TimerEntry& entry)
{
    const std::size_t slot = entry.second.heap_slot;
    TimerEntry* const last = heap.back();
    heap.pop_back();
    if (last == &entry) return;
    Place(heap, slot, last);
    Settle(heap, slot);
}

void Disarm(Timers& timers, TimerTable::iterator found)
{
    TakeOffHeap(timers.heap, *found);
    timers.spare.push_back(timers.armed.extract(found));
}

TimerEntry& Enter(Timers& timers, const TimerKey& key, const Timer& timer)
{
    TimerTable::node_type node;
    if (timers.spare.empty()) {
        TimerTable maker;
        node = maker.extract(maker.emplace(key, timer).first);
    } else {
        node = std::move(timers.spare.back());
        timers.spare.pop_back();
        node.key() = key;
        node.mapped() = timer;
    }
    TimerEntry& entry = *timers.armed.insert(std::move(node)).position;
    timers.heap.push_back(&entry);
    entry.second.heap_slot = timers.heap.size() - 1;
    return entry;
}

}  // namespace

bool ArmTimer(HWND window, UINT_PTR id, UINT period_ms, TimerCallback callback)
{
    if (FindRecord(window) == nullptr) return false;
    Timers& timers = TheTimers();
    const Milliseconds period = std::max(Milliseconds{period_ms}, kShortestPeriod);
    const Timer timer{period, CurrentClock().Now() + period, NextOrder(), callback};
    const TimerKey key{window, id};
    TimerEntry* entry = nullptr;
    if (auto armed = timers.armed.find(key); armed != timers.armed.end()) {
        entry = &*armed;
        const std::size_t slot = entry->second.heap_slot;
        entry->second = timer;
        entry->second.heap_slot = slot;
    } else {
        entry = &Enter(timers, key, timer);
    }
    Settle(timers.heap, entry->second.heap_slot);
    return true;
}

bool DisarmTimer(HWND window, UINT_PTR id)
{
    Timers& timers = TheTimers();
    const auto found = timers.armed.find(TimerKey{window, id});
    if (found == timers.armed.end()) return false;
    Disarm(timers, found);
    return true;
}

void DisarmTimersOf(HWND window)
{
    Timers& timers = TheTimers();
    for (auto it = timers.armed.begin(); it != timers.armed.end();) {
        const auto next = std::next(it);
        if (it->first.window == window) Disarm(timers, it);
        it = next;
    }
}

std::optional<Milliseconds> EarliestTimerDue()
{
    const Timers& timers = TheTimers();
    if (timers.heap.empty()) return std::nullopt;
    return timers.heap.front()->second.due;
}

bool FireDueTimer()
{
    Timers& timers = TheTimers();
    const Milliseconds now = CurrentClock().Now();
    if (timers.heap.empty() || timers.heap.front()->second.due > now) return false;
    TimerEntry& earliest = *timers.heap.front();
    Timer& timer = earliest.second;
    // Due again one period from now; the handler may still kill or re-arm it.
    timer.due = now + timer.period;
    timer.order = NextOrder();
    Settle(timers.heap, 0);
    const HWND window = earliest.first.window;
    const UINT_PTR id = earliest.first.id;
    const TimerCallback callback = timer.callback;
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
