// The driver seam: what shows the windows and waits for input.
//
// The layer's message loop is the only loop. When it has nothing to do (no message queued, no
// timer due) it calls WaitForInput with the time of the next due timer: a real driver sleeps in its
// toolkit's event wait until a person acts or that time comes, and turns the person's actions into
// calls of the input path (input.h); the headless driver runs the next step of a script instead.
// The notifications tell the driver what changed; it reads the state through window_view.h and
// keeps none of its own.
#pragma once

#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/geometry.h"
#include "platform/types.h"

namespace platform {

enum class WindowChange { Text, State, Geometry, Appearance, Focus };

class Driver {
public:
    virtual ~Driver() = default;

    // Returns when input may have arrived or `deadline` (on the current clock) has come; nullopt:
    // no timer is armed. The loop looks again after every return, so an early return is harmless.
    virtual void WaitForInput(std::optional<Milliseconds> deadline) = 0;

    virtual void WindowCreated(HWND) {}
    virtual void WindowDestroyed(HWND) {}
    virtual void WindowChanged(HWND, WindowChange) {}
    // Paint the window now from the layer's state (after Invalidate, at the loop's next idle or at
    // UpdateWindow).
    virtual void Paint(HWND) {}
    virtual void WaitCursorChanged(bool /*shown*/) {}

    // The dialog base units of a font (the average character width and the character height, in
    // pixels), measured by the toolkit; nullopt lets the layer use its own estimate. A dialog's
    // dialog units map to pixels through these: x * cx / 4, y * cy / 8.
    virtual std::optional<SIZE> FontBaseUnits(const std::string& /*face*/, int /*points*/)
    {
        return std::nullopt;
    }

    // The part of the screen that windows may use, in pixels, where windows without an owner are
    // centred; nullopt lets the layer assume 1024 x 768 from (0, 0).
    virtual std::optional<RECT> ScreenArea() { return std::nullopt; }

    // The size in pixels of `text` (one line, no line breaks) drawn in the font, measured by the
    // toolkit; nullopt lets the layer use its own estimate. A message box lays its text out with
    // it: lines wrapped at spaces to fit its widest allowed text area (see WindowInfo::text_area).
    virtual std::optional<SIZE> TextExtent(const std::string& /*face*/, int /*points*/,
                                           const std::string& /*text*/)
    {
        return std::nullopt;
    }
};

// The driver in use. Without one the layer uses a built-in headless driver that advances a
// virtual clock to the deadline, or sleeps on the real clock.
PLATFORM_API Driver& CurrentDriver();
PLATFORM_API void SetDriver(Driver* driver);

// Installs a driver for a scope; the previous one is back on every exit.
class ScopedDriver {
public:
    explicit ScopedDriver(Driver& driver) : previous_(&CurrentDriver()) { SetDriver(&driver); }
    ~ScopedDriver() { SetDriver(previous_); }
    ScopedDriver(const ScopedDriver&) = delete;
    ScopedDriver& operator=(const ScopedDriver&) = delete;

private:
    Driver* previous_;
};

}  // namespace platform
