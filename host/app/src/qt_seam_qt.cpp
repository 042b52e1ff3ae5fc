// The Qt seam where the Qt driver is built.
#include <qtdriver/qt_driver.h>

#include "hostapp/qt_seam.h"

namespace hostapp {

bool QtDriverBuilt()
{
    return true;
}

bool QtDisplayPresent()
{
    return platform::QtDisplayAvailable();
}

std::unique_ptr<platform::Driver> MakeQtDisplayDriver(int& argc, char** argv)
{
    return platform::MakeQtDriver(argc, argv);
}

std::unique_ptr<platform::Driver> MakeQtOffscreenDriver()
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

void ScheduleQtScreenshot(platform::Driver& qt_driver, const std::string& path, int after_ticks)
{
    if (auto* qt = dynamic_cast<platform::QtDriver*>(&qt_driver))
        qt->ScheduleScreenshot({path, after_ticks, true});
}

std::string QtScreenshotOutcome(const platform::Driver& qt_driver)
{
    const auto* qt = dynamic_cast<const platform::QtDriver*>(&qt_driver);
    if (qt == nullptr) return "the Qt driver is not in use";
    return qt->ScheduledScreenshotOutcome().value_or("the windows closed before the picture was due");
}

std::string SaveQtScreenshot(const platform::Driver& qt_driver, const std::string& path)
{
    const auto* qt = dynamic_cast<const platform::QtDriver*>(&qt_driver);
    if (qt == nullptr) return "the Qt driver is not in use";
    return qt->SaveScreenshot(path);
}

}  // namespace hostapp
