// The Qt seam where the build has no Qt driver.
#include "hostapp/qt_seam.h"

namespace hostapp {

bool QtDriverBuilt()
{
    return false;
}

bool QtDisplayPresent()
{
    return false;
}

std::unique_ptr<platform::Driver> MakeQtDisplayDriver(int& /*argc*/, char** /*argv*/)
{
    return nullptr;
}

std::unique_ptr<platform::Driver> MakeQtOffscreenDriver()
{
    return nullptr;
}

void ScheduleQtScreenshot(platform::Driver& /*qt_driver*/, const std::string& /*path*/, int /*after_ticks*/)
{
}

std::string QtScreenshotOutcome(const platform::Driver& /*qt_driver*/)
{
    return "this build has no Qt driver";
}

std::string SaveQtScreenshot(const platform::Driver& /*qt_driver*/, const std::string& /*path*/)
{
    return "this build has no Qt driver";
}

}  // namespace hostapp
