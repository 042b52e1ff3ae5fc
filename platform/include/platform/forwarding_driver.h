// A driver that stands in front of another one and hands every call on to it.
//
// Derive from it to add to one or two calls (a view refreshed when the loop goes idle, a scripted
// wait) and inherit the rest: a hook added to Driver later is forwarded here once, instead of in
// every wrapper.
#pragma once

#include "platform/driver.h"

namespace platform {

class ForwardingDriver : public Driver {
public:
    // `inner` must outlive this driver.
    explicit ForwardingDriver(Driver& inner) : inner_(inner) {}

    void WaitForInput(std::optional<Milliseconds> deadline) override { inner_.WaitForInput(deadline); }
    void WindowCreated(HWND window) override { inner_.WindowCreated(window); }
    void WindowDestroyed(HWND window) override { inner_.WindowDestroyed(window); }
    void WindowChanged(HWND window, WindowChange change) override { inner_.WindowChanged(window, change); }
    void Paint(HWND window) override { inner_.Paint(window); }
    void WaitCursorChanged(bool shown) override { inner_.WaitCursorChanged(shown); }
    std::optional<SIZE> FontBaseUnits(const std::string& face, int points) override
    {
        return inner_.FontBaseUnits(face, points);
    }
    std::optional<SIZE> TextExtent(const std::string& face, int points, const std::string& text) override
    {
        return inner_.TextExtent(face, points, text);
    }
    std::optional<RECT> ScreenArea() override { return inner_.ScreenArea(); }

protected:
    Driver& inner() { return inner_; }

private:
    Driver& inner_;
};

}  // namespace platform
