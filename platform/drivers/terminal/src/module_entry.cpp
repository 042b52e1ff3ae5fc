// The entry of the terminal driver's module: the one name it exports.
#include "terminaldriver/terminal_driver.h"

namespace {

std::unique_ptr<platform::Driver> MakeTerminalDriver()
{
    return std::make_unique<platform::TerminalDriver>();
}

const platform::TerminalDriverModule kModule{platform::kTerminalDriverModuleVersion, &MakeTerminalDriver};

}  // namespace

extern "C" __attribute__((visibility("default"))) const platform::TerminalDriverModule*
platform_terminal_driver_module()
{
    return &kModule;
}
