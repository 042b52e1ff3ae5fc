// The seam to the terminal display driver, a module of its own (platform_terminal_driver.so beside
// the executable) that is loaded only when a run shows the dialog with it.
#pragma once

#include <memory>

#include <platform/driver.h>

namespace hostapp {

// Whether the module is there, without loading it.
bool TerminalDriverBuilt();
// Whether standard input and output are a terminal, as the driver needs.
bool OnTerminal();
// Takes the terminal over until the driver is destroyed. Throws HostStartError when the module
// is missing or cannot be loaded, and std::runtime_error when there is no terminal to drive.
std::unique_ptr<platform::Driver> MakeTerminalDisplayDriver();

}  // namespace hostapp
