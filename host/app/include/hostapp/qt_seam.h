// The seam to the Qt display driver, which is built only where Qt is. Two files implement it:
// src/qt_seam_qt.cpp when the build has the Qt driver (target platform_qt), and
// src/qt_seam_absent.cpp otherwise. Nothing else in nettest-host names Qt.
#pragma once

#include <memory>
#include <string>

#include <platform/driver.h>

namespace hostapp {

bool QtDriverBuilt();
// Whether Qt can open windows here (a display it can reach).
bool QtDisplayPresent();
// The Qt driver for this command line; null when it is not built. `argc` and `argv` must outlive it.
std::unique_ptr<platform::Driver> MakeQtDisplayDriver(int& argc, char** argv);

// --screenshot: asks the driver that MakeQtDisplayDriver made for a PNG of the windows once
// `after_ticks` timer ticks have passed, after which it closes the windows.
void ScheduleQtScreenshot(platform::Driver& qt_driver, const std::string& path, int after_ticks);
// After the run: the empty text when the picture was written, else what went wrong.
std::string QtScreenshotOutcome(const platform::Driver& qt_driver);

}  // namespace hostapp
