#include "hostapp/mirroring_driver.h"

namespace hostapp {

void MirroringDriver::WindowCreated(HWND window)
{
    shown_.WindowCreated(window);
    mirror_.WindowCreated(window);
}

void MirroringDriver::WindowDestroyed(HWND window)
{
    shown_.WindowDestroyed(window);
    mirror_.WindowDestroyed(window);
}

void MirroringDriver::WindowChanged(HWND window, platform::WindowChange change)
{
    shown_.WindowChanged(window, change);
    mirror_.WindowChanged(window, change);
}

void MirroringDriver::Paint(HWND window)
{
    shown_.Paint(window);
    mirror_.Paint(window);
}

void MirroringDriver::WaitCursorChanged(bool shown)
{
    shown_.WaitCursorChanged(shown);
    mirror_.WaitCursorChanged(shown);
}

std::optional<SIZE> MirroringDriver::FontBaseUnits(const std::string& face, int points)
{
    if (std::optional<SIZE> measured = mirror_.FontBaseUnits(face, points)) return measured;
    return shown_.FontBaseUnits(face, points);
}

std::optional<SIZE> MirroringDriver::TextExtent(const std::string& face, int points, const std::string& text)
{
    if (std::optional<SIZE> measured = mirror_.TextExtent(face, points, text)) return measured;
    return shown_.TextExtent(face, points, text);
}

}  // namespace hostapp
