// What a host does to show the Network test dialog: the part of nettest-host to copy.
//
// Before it, once per process: the application object exists (a CWinApp), control containment is
// enabled (AfxEnableControlContainer) and the indicator control is registered
// (platform::panel::RegisterPanelControl()). Then RunNetworkTestDialog, in this order:
//
//   1. loads the host's strings module by path; its entry puts it on the class library's chain,
//      where the dialog's string look-ups find every text;
//   2. loads the component by path; its entry registers it, so that its dialog template is found;
//   3. finds the factory by name and calls it with the manager and the parent window;
//   4. SetUnitNo with the start module, DoModal, GetCurrentUnitNo;
//   5. deletes the dialog through GCNetNwTestDlg_Abstruct, before the component goes;
//   6. frees the component, then the strings module.
//
// The manager must stay valid until it returns. Any failure before DoModal throws HostStartError
// naming what failed; everything loaded so far is freed on every way out.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include <nettest/comm_manager.h>

class CWnd;

namespace hostapp {

class HostStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DialogModules {
    std::string strings_path;
    std::string component_path;
};

struct DialogRun {
    int end_code = 0;        // IDOK, IDCANCEL, or -1 when the window could not be made
    std::uint16_t unit = 0;  // GetCurrentUnitNo afterwards
};

DialogRun RunNetworkTestDialog(GCTravikCommManager_Abstruct& manager, const DialogModules& modules,
                               bool variant, std::uint16_t start_unit, CWnd* parent = nullptr);

// The modules that ship with the program: beside it in the build, in the library folders (found
// relative to the program) once installed.
DialogModules ProgramModules();

}  // namespace hostapp
