// The entry of the Qt driver's module: the one name it exports, and the table behind it.
#include "qtdriver/qt_driver.h"

namespace {

using platform::Driver;
using platform::QtDriver;

std::unique_ptr<Driver> MakeDriver(int& argc, char** argv)
{
    return platform::MakeQtDriver(argc, argv);
}

std::unique_ptr<Driver> MakeOffscreenDriver()
{
    // Qt's application keeps the command line it is given for its whole life, and takes the options
    // it knows out of it: a command line of our own, for the life of the process, set afresh for
    // each driver. The platform named on the command line wins over the environment's.
    static char program[] = "nettest-host";
    static char platform_option[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* argv[] = {program, platform_option, offscreen, nullptr};
    static int argc = 0;
    argv[0] = program;
    argv[1] = platform_option;
    argv[2] = offscreen;
    argv[3] = nullptr;
    argc = 3;
    return platform::MakeQtDriver(argc, argv);
}

void ScheduleScreenshot(Driver& driver, const platform::ScreenshotPlan& plan)
{
    if (auto* qt = dynamic_cast<QtDriver*>(&driver)) qt->ScheduleScreenshot(plan);
}

std::optional<std::string> ScreenshotOutcome(const Driver& driver)
{
    const auto* qt = dynamic_cast<const QtDriver*>(&driver);
    if (qt == nullptr) return "the Qt driver is not in use";
    return qt->ScheduledScreenshotOutcome();
}

std::string SaveScreenshot(const Driver& driver, const std::string& path)
{
    const auto* qt = dynamic_cast<const QtDriver*>(&driver);
    if (qt == nullptr) return "the Qt driver is not in use";
    return qt->SaveScreenshot(path);
}

const platform::QtDriverModule kModule{platform::kQtDriverModuleVersion,
                                       &platform::QtDisplayAvailable,
                                       &MakeDriver,
                                       &MakeOffscreenDriver,
                                       &ScheduleScreenshot,
                                       &ScreenshotOutcome,
                                       &SaveScreenshot};

}  // namespace

extern "C" __attribute__((visibility("default"))) const platform::QtDriverModule* platform_qt_driver_module()
{
    return &kModule;
}
