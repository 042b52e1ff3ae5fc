// WindowEvents: a display driver for the dialog's tests that records, in order, what the dialog
// does to its controls as the window manager reports it: a label's new text, an indicator's look
// after each colour change, an enabled state changing, a window painted at once. Every event also
// records whether a timer was armed at that moment, so that a test can see where in a sequence the
// monitoring timer was killed or armed again.
//
// It stands in for the session's headless driver, installed for its own lifetime, and forwards
// everything to it, so the script runs as before; it must live inside the session's lifetime
// (construct it after the session, destroy it before). A text change is reported only when the text differs
// from what the label showed.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <platform/driver.h>
#include <platform/forwarding_driver.h>
#include <platform/types.h>
#include <testkit/session.h>

namespace nettest_test {

struct WindowEvent {
    enum class Kind { Text, Look, Enabled, Paint };

    Kind kind = Kind::Text;
    int id = 0;
    HWND parent = nullptr;
    std::string text;   // Text: the new text
    COLORREF fore = 0;  // Look: the colours after the change
    COLORREF back = 0;
    bool enabled = false;  // Enabled: the new state
    bool timer_armed = false;

    static WindowEvent TextOf(int id, std::string text);
    static WindowEvent LookOf(int id, COLORREF fore, COLORREF back);
    static WindowEvent EnabledOf(int id, bool enabled);
    static WindowEvent PaintOf(int id);

    // Kind, id and payload; the parent and the timer state are compared apart.
    friend bool operator==(const WindowEvent& a, const WindowEvent& b);
    friend void PrintTo(const WindowEvent& event, std::ostream* os);
};

class WindowEvents final : public platform::ForwardingDriver {
public:
    explicit WindowEvents(testkit::Session& session);
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    // The events of the children of `parent` recorded since the last Take, which it forgets
    // (those of other windows too).
    std::vector<WindowEvent> Take(HWND parent);
    // Sees every event as it is recorded, while the change is being made.
    std::function<void(const WindowEvent&)> on_event;

    void WindowCreated(HWND window) override;
    void WindowDestroyed(HWND window) override;
    void WindowChanged(HWND window, platform::WindowChange change) override;
    void Paint(HWND window) override;

private:
    void Record(WindowEvent event, HWND window);

    std::vector<WindowEvent> events_;
    std::map<HWND, bool> enabled_;      // as last seen, to report only changes of the enabled state
    platform::ScopedDriver installed_;  // last: installed once the rest exists, removed first
};

}  // namespace nettest_test
