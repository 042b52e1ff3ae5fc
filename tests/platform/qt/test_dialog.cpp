/*
 * Turns each action on the dialog into something a test can read, a public member or the text of
 * IDC_ANSWER, with OnTwo enabling the control whose click runs OnLocked.
 */
#include "test_dialog.h"

#include <platform/data_exchange.h>
#include <platform/message_box.h>
#include <platform/styles.h>

#include "qt_test_ids.h"

namespace {

constexpr UINT_PTR kTickTimer = 1;

}  // namespace

BEGIN_MESSAGE_MAP(TestDialog, CDialog)
ON_WM_TIMER()
ON_BN_CLICKED(IDC_ASK, OnAsk)
ON_BN_CLICKED(IDC_BUSY, OnBusy)
ON_BN_CLICKED(IDC_TWO, OnTwo)
ON_BN_CLICKED(IDC_LOCKED, OnLocked)
END_MESSAGE_MAP()

TestDialog::TestDialog() : CDialog(IDD_QT_TEST) {}

BOOL TestDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (tick_interval > 0) SetTimer(kTickTimer, tick_interval, nullptr);
    return TRUE;
}

void TestDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_NUMBER, number);
    // Checks the number that DDX_Text has just moved, so it must follow that line.
    DDV_MaxChars(pDX, number, 2);
}

void TestDialog::OnAsk()
{
    answer = AfxMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION) == IDYES ? "yes" : "no";
    SetDlgItemText(IDC_ANSWER, answer);
}

void TestDialog::OnBusy()
{
    BeginWaitCursor();
    // An unset probe counts as false; calling an empty std::function would throw.
    wait_cursor_seen = wait_cursor_probe && wait_cursor_probe();
    EndWaitCursor();
}

void TestDialog::OnTwo()
{
    GetDlgItem(IDC_LOCKED)->EnableWindow(TRUE);
}

void TestDialog::OnLocked()
{
    SetDlgItemText(IDC_ANSWER, "unlocked");
}

void TestDialog::OnTimer(UINT /*nIDEvent*/)
{
    ++ticks;
}
