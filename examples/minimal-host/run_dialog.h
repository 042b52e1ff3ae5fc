// The host's calling order, in one function to copy: once per process, then once per run.
#pragma once

#include <cstdint>
#include <string>

#include <platform/app.h>

class CWnd;
class GCTravikCommManager_Abstruct;

// What a host sets up once per process before any dialog runs.
class HostProcess {
public:
    HostProcess();

private:
    CWinApp application_;  // the dialog shows the application's wait cursor through it
};

struct DialogOutcome {
    int end_code = 0;        // IDOK, IDCANCEL, or -1 when the window could not be built
    std::uint16_t unit = 0;  // the module the operator ended on
    std::string error;       // why the dialog could not start, else empty
};

// Loads the strings module and the component by path, makes the dialog with the component's
// factory, runs it modally from module `start_unit`, and frees everything again.
DialogOutcome RunNetworkTestDialog(GCTravikCommManager_Abstruct& manager, std::uint16_t start_unit,
                                   CWnd* parent = nullptr);
