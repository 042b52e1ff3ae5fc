/*
 * Lets a second driver follow the windows of the first. Notifications go to the shown driver,
 * through ForwardingDriver, and then to `mirror_`. Questions about fonts and the screen go the
 * other way round: the mirror is asked first, and the shown driver answers only when the mirror
 * returns nullopt.
 */
#include "hostapp/mirroring_driver.h"

namespace hostapp {

void MirroringDriver::WindowCreated(HWND window)
{
    ForwardingDriver::WindowCreated(window);
    mirror_.WindowCreated(window);
}

void MirroringDriver::WindowDestroyed(HWND window)
{
    ForwardingDriver::WindowDestroyed(window);
    mirror_.WindowDestroyed(window);
}

void MirroringDriver::WindowChanged(HWND window, platform::WindowChange change)
{
    ForwardingDriver::WindowChanged(window, change);
    mirror_.WindowChanged(window, change);
}

void MirroringDriver::Paint(HWND window)
{
    ForwardingDriver::Paint(window);
    mirror_.Paint(window);
}

void MirroringDriver::WaitCursorChanged(bool shown)
{
    ForwardingDriver::WaitCursorChanged(shown);
    mirror_.WaitCursorChanged(shown);
}

// Asking the mirror first means that the dialog is laid out with the measurements of the driver
// that also draws it for the mirror.
std::optional<SIZE> MirroringDriver::FontBaseUnits(const std::string& face, int points)
{
    if (std::optional<SIZE> measured = mirror_.FontBaseUnits(face, points)) return measured;
    return ForwardingDriver::FontBaseUnits(face, points);
}

std::optional<SIZE> MirroringDriver::TextExtent(const std::string& face, int points, const std::string& text)
{
    if (std::optional<SIZE> measured = mirror_.TextExtent(face, points, text)) return measured;
    return ForwardingDriver::TextExtent(face, points, text);
}

std::optional<RECT> MirroringDriver::ScreenArea()
{
    if (std::optional<RECT> screen = mirror_.ScreenArea()) return screen;
    return ForwardingDriver::ScreenArea();
}

}  // namespace hostapp
