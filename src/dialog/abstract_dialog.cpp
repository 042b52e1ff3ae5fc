// The abstract dialog base: only the CDialog part, with no resource context of its own.
#include "nettest/dialog.h"

GCNetNwTestDlg_Abstruct::GCNetNwTestDlg_Abstruct(UINT nIDTemplate, CWnd* pParent)
    : CDialog(nIDTemplate, pParent)
{
}

GCNetNwTestDlg_Abstruct::~GCNetNwTestDlg_Abstruct() = default;
