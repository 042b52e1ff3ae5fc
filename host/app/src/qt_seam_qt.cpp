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

}  // namespace hostapp
