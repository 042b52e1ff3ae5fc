// The minimal host: the Network test dialog in a Qt window, on the canned manager.
#include <iostream>

#include <platform/driver.h>
#include <qtdriver/qt_driver.h>

#include "canned_manager.h"
#include "run_dialog.h"

// Runs the dialog once, starting at module 0, and prints its result; a missing display or failed
// start exits with 3.
int main(int argc, char** argv)
{
    if (!platform::QtDisplayAvailable()) {
        std::cerr << "minimal-host: no display (try QT_QPA_PLATFORM=offscreen)\n";
        return 3;
    }
    const auto driver = platform::MakeQtDriver(argc, argv);
    // Locals die in reverse order, so the manager and host process go before the driver.
    const platform::ScopedDriver use_qt(*driver);
    const HostProcess process;

    CannedManager manager;
    const DialogOutcome outcome = RunNetworkTestDialog(manager, 0);
    // Cancel or end code -1 leaves the error empty and still exits with 0.
    if (!outcome.error.empty()) {
        std::cerr << "minimal-host: " << outcome.error << '\n';
        return 3;
    }
    std::cout << "End code " << outcome.end_code << ", module " << outcome.unit << '\n';
    return 0;
}
