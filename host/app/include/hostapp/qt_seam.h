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
// A Qt driver on Qt's offscreen platform, whatever the environment names: its windows show on no
// display, and serve for pictures only. Null when it is not built.
std::unique_ptr<platform::Driver> MakeQtOffscreenDriver();

// --screenshot: asks a driver that one of the functions above made for a PNG of the windows once
// `after_ticks` timer ticks have passed, after which it closes the windows.
void ScheduleQtScreenshot(platform::Driver& qt_driver, const std::string& path, int after_ticks);
// After the run: the empty text when the picture was written, else what went wrong.
std::string QtScreenshotOutcome(const platform::Driver& qt_driver);

// Writes the windows shown now as one PNG, with a driver that one of the functions above made and
// that has been told of every window from its creation on (as a MirroringDriver tells it). Answers
// the empty text on success, else what went wrong.
std::string SaveQtScreenshot(const platform::Driver& qt_driver, const std::string& path);

}  // namespace hostapp
