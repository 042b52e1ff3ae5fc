// The two exported factories. Each makes one dialog object bound to the host's manager and parent
// window and stores it through `ppDialog`: 1 when an object was made, 0 (and null stored) when
// the allocation yielded nothing. A host finds them by name in the loaded module.
#pragma once

#include "nettest/dialog.h"
#include "nettest/export.h"

using NetTestDialogFactory = int (*)(GCTravikCommManager_Abstruct* pCommManager, CWnd* pParent,
                                     GCNetNwTestDlg_Abstruct** ppDialog);

inline constexpr const char* kNetTestFactoryName = "GetTravikNwTestDlgObject";
inline constexpr const char* kNetTestVariantFactoryName = "GetVirezoZidadNwTestDlgObject";

extern "C" {
TRAVIK_NETTEST_API int GetTravikNwTestDlgObject(GCTravikCommManager_Abstruct* pCommManager, CWnd* pParent,
                                                GCNetNwTestDlg_Abstruct** ppDialog);
TRAVIK_NETTEST_API int GetVirezoZidadNwTestDlgObject(GCTravikCommManager_Abstruct* pCommManager,
                                                     CWnd* pParent, GCNetNwTestDlg_Abstruct** ppDialog);
}
