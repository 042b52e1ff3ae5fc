// A driver that lets a second driver follow the windows of a run: everything goes to the driver
// that runs the windows (`shown`), and every window's creation, change, repaint and destruction
// goes to `mirror` too, which can then draw them (the Qt driver, for the pictures of a scripted
// run on the headless driver). `mirror` is never asked to wait for input. It measures the fonts
// and texts, and says where the screen is, so that the windows have the size and place they would
// have in its windows; where it cannot, `shown` does.
#pragma once

#include <platform/forwarding_driver.h>

namespace hostapp {

class MirroringDriver final : public platform::ForwardingDriver {
public:
    // Both must outlive this driver.
    MirroringDriver(platform::Driver& shown, platform::Driver& mirror)
        : ForwardingDriver(shown), mirror_(mirror)
    {
    }

    void WindowCreated(HWND window) override;
    void WindowDestroyed(HWND window) override;
    void WindowChanged(HWND window, platform::WindowChange change) override;
    void Paint(HWND window) override;
    void WaitCursorChanged(bool shown) override;
    std::optional<SIZE> FontBaseUnits(const std::string& face, int points) override;
    std::optional<SIZE> TextExtent(const std::string& face, int points, const std::string& text) override;
    std::optional<RECT> ScreenArea() override;

private:
    platform::Driver& mirror_;
};

}  // namespace hostapp
