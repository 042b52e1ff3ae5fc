// The Qt seam over the Qt driver's module, which is loaded at the first call that needs Qt.
#include "hostapp/qt_seam.h"

#include <cstdlib>

#include <qtdriver/qt_driver.h>

#include "hostapp/driver_module.h"

namespace hostapp {

namespace {

const platform::QtDriverModule& QtModule()
{
    return DriverModuleTable<platform::QtDriverModule>(platform::kQtDriverModuleFile,
                                                       platform::kQtDriverModuleEntry, "Qt",
                                                       platform::kQtDriverModuleVersion);
}

bool Named(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

}  // namespace

bool QtDriverBuilt()
{
    return DriverModulePresent(platform::kQtDriverModuleFile);
}

bool QtDisplayPresent()
{
    // Without any of these Qt has nothing to open windows on, and is not even loaded to hear so.
    if (!Named("QT_QPA_PLATFORM") && !Named("DISPLAY") && !Named("WAYLAND_DISPLAY")) return false;
    return QtDriverBuilt() && QtModule().display_available();
}

std::unique_ptr<platform::Driver> MakeQtDisplayDriver(int& argc, char** argv)
{
    return QtModule().make_driver(argc, argv);
}

std::unique_ptr<platform::Driver> MakeQtOffscreenDriver()
{
    return QtModule().make_offscreen_driver();
}

void ScheduleQtScreenshot(platform::Driver& qt_driver, const std::string& path, int after_ticks)
{
    QtModule().schedule_screenshot(qt_driver, {path, after_ticks, true});
}

std::string QtScreenshotOutcome(const platform::Driver& qt_driver)
{
    return QtModule().screenshot_outcome(qt_driver).value_or("the windows closed before the picture was due");
}

std::string SaveQtScreenshot(const platform::Driver& qt_driver, const std::string& path)
{
    return QtModule().save_screenshot(qt_driver, path);
}

}  // namespace hostapp
