/*
 * Logs each event as text before passing it on, so the log keeps the order of arrival even when a
 * handler ends the dialog or a hook causes further events. Button clicks go through the message
 * map to one shared method, which logs the id and then calls the test's hook. Hooks are optional
 * and are skipped when empty.
 */
#include "test_dialog.h"

#include <platform/window_view.h>

// clang-format off
BEGIN_MESSAGE_MAP(TestDialog, CDialog)
    ON_WM_TIMER()
    ON_BN_CLICKED(IDC_A, OnClickA)
    ON_BN_CLICKED(IDC_B, OnClickB)
    ON_BN_CLICKED(IDC_C, OnClickC)
    ON_BN_CLICKED(IDC_D, OnClickD)
    ON_BN_CLICKED(IDC_E, OnClickE)
    ON_BN_CLICKED(IDC_ASK, OnClickAsk)
    ON_BN_CLICKED(IDC_GO, OnClickGo)
    ON_BN_CLICKED(IDC_BOLD, OnClickBold)
END_MESSAGE_MAP()
// clang-format on

std::string Clicked(int id)
{
    return "clicked " + std::to_string(id);
}

BOOL TestDialog::DestroyWindow()
{
    // Visibility has to be read while the window still exists, so this precedes the base call.
    events.push_back(IsWindowVisible() ? "destroy shown" : "destroy hidden");
    return CDialog::DestroyWindow();
}

BOOL TestDialog::OnInitDialog()
{
    events.push_back("init");
    const BOOL answer = CDialog::OnInitDialog();
    return on_init ? on_init(*this) : answer;
}

void TestDialog::OnOK()
{
    events.push_back("OnOK");
    CDialog::OnOK();
}

void TestDialog::OnCancel()
{
    events.push_back("OnCancel");
    CDialog::OnCancel();
}

LRESULT TestDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_USER) {
        events.push_back("message " + std::to_string(message - WM_USER));
        if (on_user_message) on_user_message(*this, message);
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

LRESULT TestDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // OnTimer does not call the base class, so a handled WM_TIMER gets here only if a hook asks
    // for it through CallDefault.
    if (message == WM_TIMER || message >= WM_USER) default_processing.emplace_back(message, wParam);
    return CDialog::DefWindowProc(message, wParam, lParam);
}

void TestDialog::OnTimer(UINT nIDEvent)
{
    events.push_back("timer " + std::to_string(nIDEvent));
    if (on_timer) on_timer(*this, nIDEvent);
}

void TestDialog::Clicked(int id)
{
    // The member hides the free function of the same name; without the :: this would call itself.
    events.push_back(::Clicked(id));
    if (on_click) on_click(*this, id);
}
