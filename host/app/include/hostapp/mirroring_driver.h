// A driver that lets a second driver follow the windows of a run: everything goes to the driver
// that runs the windows (`shown`), and every window's creation, change, repaint and destruction
// goes to `mirror` too, which can then draw them (the Qt driver, for the pictures of a scripted
// run on the headless driver). `mirror` is never asked to wait for input. It measures the fonts
// and texts, so that the windows have the size they would have in its windows; where it cannot,
// `shown` does.
#pragma once

#include <platform/driver.h>

namespace hostapp {

class MirroringDriver final : public platform::Driver {
public:
    // Both must outlive this driver.
    MirroringDriver(platform::Driver& shown, platform::Driver& mirror) : shown_(shown), mirror_(mirror) {}

    void WaitForInput(std::optional<platform::Milliseconds> deadline) override
    {
        shown_.WaitForInput(deadline);
    }
    void WindowCreated(HWND window) override;
    void WindowDestroyed(HWND window) override;
    void WindowChanged(HWND window, platform::WindowChange change) override;
    void Paint(HWND window) override;
    void WaitCursorChanged(bool shown) override;
    std::optional<SIZE> FontBaseUnits(const std::string& face, int points) override;
    std::optional<SIZE> TextExtent(const std::string& face, int points, const std::string& text) override;

private:
    platform::Driver& shown_;
    platform::Driver& mirror_;
};

}  // namespace hostapp
