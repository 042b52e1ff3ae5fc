// The two exported factories. Allocation uses the non-throwing form so that an allocation that
// yields nothing is reported by the result; an exception raised by the constructor passes
// through to the host, and then nothing is stored.
#include "nettest/factories.h"

#include <new>

namespace {

template <typename Dialog>
int MakeDialog(GCTravikCommManager_Abstruct* pCommManager, CWnd* pParent, GCNetNwTestDlg_Abstruct** ppDialog)
{
    if (ppDialog == nullptr) {
        return 0;  // nowhere to hand the object over: make none
    }
    Dialog* dialog = new (std::nothrow) Dialog(pCommManager, pParent);
    *ppDialog = dialog;
    return dialog != nullptr ? 1 : 0;
}

}  // namespace

extern "C" {

int GetTravikNwTestDlgObject(GCTravikCommManager_Abstruct* pCommManager, CWnd* pParent,
                             GCNetNwTestDlg_Abstruct** ppDialog)
{
    return MakeDialog<GCNetNwTestDlg>(pCommManager, pParent, ppDialog);
}

int GetVirezoZidadNwTestDlgObject(GCTravikCommManager_Abstruct* pCommManager, CWnd* pParent,
                                  GCNetNwTestDlg_Abstruct** ppDialog)
{
    return MakeDialog<GCNetNwTestDlg_VirezoZidad>(pCommManager, pParent, ppDialog);
}

}  // extern "C"
