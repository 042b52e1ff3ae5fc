// The seam to the Qt display driver, a module of its own (platform_qt_driver.so beside the
// executable, built only where Qt is) that is loaded at the first call that needs it, so that a
// run without Qt windows loads no Qt library. Nothing else in nettest-host names Qt.
#pragma once

#include <memory>
#include <string>

#include <platform/driver.h>

namespace hostapp {

// Whether the module is there, without loading it.
bool QtDriverBuilt();
// Whether Qt can open windows here (a display it can reach). Loads the module only where the
// environment names a display or a Qt platform.
bool QtDisplayPresent();
// The Qt driver for this command line. `argc` and `argv` must outlive it. This and the functions
// below throw HostStartError when the module is missing or cannot be loaded.
std::unique_ptr<platform::Driver> MakeQtDisplayDriver(int& argc, char** argv);
// A Qt driver on Qt's offscreen platform, whatever the environment names: its windows show on no
// display, and serve for pictures only.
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
