/*
 * Keeps an ordered log of what windows show by sitting between the platform and the session's own
 * driver. Each callback is turned into an event where it matters and then passed on, so the
 * session still works as before. Text, look, enabled and paint events all go through Record, which
 * adds the window's identity and the timer state. Tests build expected events with the factories
 * and compare them with what Take returns.
 */
#include "window_events.h"

#include <tuple>
#include <utility>

#include <platform/window_view.h>

namespace nettest_test {

WindowEvent WindowEvent::TextOf(int id, std::string text)
{
    WindowEvent event;
    event.kind = Kind::Text;
    event.id = id;
    event.text = std::move(text);
    return event;
}

WindowEvent WindowEvent::LookOf(int id, COLORREF fore, COLORREF back)
{
    WindowEvent event;
    event.kind = Kind::Look;
    event.id = id;
    event.fore = fore;
    event.back = back;
    return event;
}

WindowEvent WindowEvent::EnabledOf(int id, bool enabled)
{
    WindowEvent event;
    event.kind = Kind::Enabled;
    event.id = id;
    event.enabled = enabled;
    return event;
}

// Fields not set keep their defaults, so an expected and a recorded event of the same kind agree
// on them.
WindowEvent WindowEvent::PaintOf(int id)
{
    WindowEvent event;
    event.kind = Kind::Paint;
    event.id = id;
    return event;
}

// The parent and timer_armed are left out, so an expected event matches whatever those two hold.
bool operator==(const WindowEvent& a, const WindowEvent& b)
{
    return std::tie(a.kind, a.id, a.text, a.fore, a.back, a.enabled) ==
           std::tie(b.kind, b.id, b.text, b.fore, b.back, b.enabled);
}

void PrintTo(const WindowEvent& event, std::ostream* os)
{
    switch (event.kind) {
        case WindowEvent::Kind::Text:
            *os << "text of " << event.id << " := \"" << event.text << "\"";
            break;
        case WindowEvent::Kind::Look:
            *os << "look of " << event.id << " := " << std::hex << event.fore << " on " << event.back
                << std::dec;
            break;
        case WindowEvent::Kind::Enabled:
            *os << (event.enabled ? "enabled " : "disabled ") << event.id;
            break;
        case WindowEvent::Kind::Paint:
            *os << "painted " << event.id;
            break;
    }
    *os << (event.timer_armed ? " (timer armed)" : "");
}

WindowEvents::WindowEvents(testkit::Session& session) : ForwardingDriver(session.driver()), installed_(*this)
{
}

// Empties the whole log: events under other parents are dropped too, not kept for a later call.
std::vector<WindowEvent> WindowEvents::Take(HWND parent)
{
    std::vector<WindowEvent> taken;
    for (WindowEvent& event : events_) {
        if (event.parent == parent) {
            taken.push_back(std::move(event));
        }
    }
    events_.clear();
    return taken;
}

// The callers pass id 0 as a placeholder, replaced here; a window that can no longer be described
// leaves no event.
void WindowEvents::Record(WindowEvent event, HWND window)
{
    const std::optional<platform::WindowInfo> info = platform::DescribeWindow(window);
    if (!info) {
        return;
    }
    event.id = info->id;
    event.parent = info->parent;
    event.timer_armed = platform::NextTimerDue().has_value();
    events_.push_back(event);
    if (on_event) {
        on_event(events_.back());
    }
}

void WindowEvents::WindowCreated(HWND window)
{
    // Remembers the starting state, so that a later State change counts only if enabling really
    // differs.
    if (const std::optional<platform::WindowInfo> info = platform::DescribeWindow(window)) {
        enabled_[window] = info->enabled;
    }
    ForwardingDriver::WindowCreated(window);
}

void WindowEvents::WindowDestroyed(HWND window)
{
    // Window handles can be reused, and a new window must not inherit the old state.
    enabled_.erase(window);
    ForwardingDriver::WindowDestroyed(window);
}

void WindowEvents::WindowChanged(HWND window, platform::WindowChange change)
{
    const std::optional<platform::WindowInfo> info = platform::DescribeWindow(window);
    if (info && change == platform::WindowChange::Text) {
        Record(WindowEvent::TextOf(0, info->text), window);
    } else if (info && change == platform::WindowChange::Appearance && info->control) {
        Record(WindowEvent::LookOf(0, info->control->fore_colour, info->control->back_colour), window);
    } else if (info && change == platform::WindowChange::State) {
        const auto seen = enabled_.find(window);
        // A State change need not concern enabling; a window with no remembered state is recorded
        // at its first one.
        if (seen == enabled_.end() || seen->second != info->enabled) {
            // Stored before Record, so a change made from on_event is compared with the new state.
            enabled_[window] = info->enabled;
            Record(WindowEvent::EnabledOf(0, info->enabled), window);
        }
    }
    ForwardingDriver::WindowChanged(window, change);
}

void WindowEvents::Paint(HWND window)
{
    Record(WindowEvent::PaintOf(0), window);
    ForwardingDriver::Paint(window);
}

}  // namespace nettest_test
