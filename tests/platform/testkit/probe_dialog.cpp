/*
 * Counts what happens to the dialog in members a test can read and writes the tick count, the
 * click count and the last answer into labels, while OnSlow enables IDC_LOCKED.
 */
#include "probe_dialog.h"

#include <platform/data_exchange.h>
#include <platform/message_box.h>
#include <platform/styles.h>

#include "probe_ids.h"

namespace {

constexpr UINT_PTR kTickTimer = 1;

}  // namespace

BEGIN_MESSAGE_MAP(ProbeDialog, CDialog)
ON_WM_TIMER()
ON_BN_CLICKED(IDC_ASK, OnAsk)
ON_BN_CLICKED(IDC_COUNT, OnCount)
ON_BN_CLICKED(IDC_SLOW, OnSlow)
END_MESSAGE_MAP()

ProbeDialog::ProbeDialog() : CDialog(IDD_PROBE) {}

BOOL ProbeDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetTimer(kTickTimer, 1000, nullptr);
    return TRUE;
}

void ProbeDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_NUMBER, number);
    // Two characters at most: "42" passes, "427" does not.
    DDV_MaxChars(pDX, number, 2);
}

void ProbeDialog::OnTimer(UINT /*nIDEvent*/)
{
    CString text;
    text.Format("%d", ++ticks);
    SetDlgItemText(IDC_TICKS, text);
}

void ProbeDialog::OnAsk()
{
    const int answer = AfxMessageBox("Proceed?", MB_YESNO | MB_ICONEXCLAMATION);
    // Counted only after AfxMessageBox returns, so a box unwound by an exception leaves answers
    // unchanged.
    ++answers;
    SetDlgItemText(IDC_ANSWER, answer == IDYES ? "yes" : "no");
}

void ProbeDialog::OnCount()
{
    CString text;
    text.Format("%d", ++clicks);
    SetDlgItemText(IDC_CLICKS, text);
}

void ProbeDialog::OnSlow()
{
    GetDlgItem(IDC_LOCKED)->EnableWindow(TRUE);
}
