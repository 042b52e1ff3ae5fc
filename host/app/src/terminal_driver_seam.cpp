/*
 * Reaches the terminal driver through its module: one call tells whether the module is there,
 * another makes the driver from the module's function table.
 */
#include "hostapp/terminal_driver_seam.h"

#include <unistd.h>

#include <terminaldriver/terminal_driver.h>

#include "hostapp/driver_module.h"

namespace hostapp {

bool TerminalDriverBuilt()
{
    return DriverModulePresent(platform::kTerminalDriverModuleFile);
}

bool OnTerminal()
{
    // Both must be terminals: with input redirected or output piped the answer is false.
    return isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0;
}

std::unique_ptr<platform::Driver> MakeTerminalDisplayDriver()
{
    const auto& module = DriverModuleTable<platform::TerminalDriverModule>(
        platform::kTerminalDriverModuleFile, platform::kTerminalDriverModuleEntry, "terminal",
        platform::kTerminalDriverModuleVersion);
    return module.make_driver();
}

}  // namespace hostapp
