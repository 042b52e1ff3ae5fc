/*
 * Ties the start button and the timer to their handlers and writes each result straight into the
 * dialog's controls.
 */
#include "start_dialog.h"

#include <platform/data_exchange.h>
#include <platform/message_box.h>
#include <platform/styles.h>

namespace {

constexpr UINT_PTR kTickTimer = 1;

}  // namespace

// clang-format off
BEGIN_MESSAGE_MAP(StartDialog, CDialog)
    ON_WM_TIMER()
    ON_BN_CLICKED(IDC_START, OnStart)
END_MESSAGE_MAP()
// clang-format on

StartDialog::StartDialog() : CDialog(IDD_START) {}

BOOL StartDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetTimer(kTickTimer, 1000, nullptr);
    return TRUE;
}

void StartDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_COUNT, count_);
    DDV_MaxChars(pDX, count_, 2);
}

void StartDialog::OnStart()
{
    // Read from the control itself: count_ holds only what the last data exchange left there, not
    // what was typed since.
    CString count;
    GetDlgItem(IDC_COUNT)->GetWindowText(count);
    if (AfxMessageBox(CString("Start ") + count + CString(" now?"), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        SetDlgItemText(IDC_RESULT, CString("Started ") + count);
    }
}

void StartDialog::OnTimer(UINT /*nIDEvent*/)
{
    CString text;
    // Counts before it formats, so the first tick shows 1.
    text.Format("%d", ++ticks_);
    SetDlgItemText(IDC_TICKS, text);
}
