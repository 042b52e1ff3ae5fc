// Dialogs: building a dialog from its template, its modal run, its keyboard and data exchange.
//
// CDialog: the modal run. Everything a run changes (the dialog's window, the disabled owner, the
// focus, the dialog's record of its run) is held by ModalRun, which gives it back on every way
// out: destroys the window first, then enables the owner, then restores the focus.
#include "platform/dialog.h"

#include <optional>

#include "dialogs/dialog_builder.h"
#include "dialogs/dialog_navigation.h"
#include "messages/dispatch.h"
#include "messages/modal_loop.h"
#include "messages/modal_scopes.h"
#include "platform/styles.h"
#include "windows/temporary_objects.h"
#include "windows/window_manager.h"

using platform::detail::FindRecord;

IMPLEMENT_DYNAMIC(CDialog, CWnd)

// clang-format off
BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()
// clang-format on

struct CDialog::ModalRun {
    explicit ModalRun(CDialog& owner_dialog) : dialog(&owner_dialog) { owner_dialog.m_pRun = this; }

    ~ModalRun()
    {
        try {
            DestroyDialogWindow();
        } catch (...) {
            platform::detail::DestroyWindowTree(loop.window);  // an override failed: nothing may stay
        }
        // The members then enable the owner again and restore the focus, in that order.
    }

    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;

    // Builds the dialog's windows from its template; false, with nothing left over, when it cannot.
    bool Build()
    {
        try {
            const platform::DialogTemplate dialog_template =
                platform::detail::LoadDialogTemplate(dialog->m_nIDHelp);
            const HWND parent = dialog->m_pParentWnd == nullptr ? nullptr : dialog->m_pParentWnd->m_hWnd;
            owner = platform::detail::ModalOwnerFor(parent);
            loop.window = platform::detail::CreateDialogFrame(dialog_template, owner);
            FindRecord(loop.window)->loop = &loop;
            dialog->Attach(loop.window);
            platform::detail::CreateDialogControls(loop.window, dialog_template, dialog->m_nIDHelp);
            return true;
        } catch (const platform::detail::DialogBuildError& error) {
            platform::detail::RememberBuildFailure(error.what());
            platform::detail::DestroyWindowTree(loop.window);
            return false;
        }
    }

    void Initialise()
    {
        const HWND first = platform::detail::FirstTabStop(loop.window);
        init_result =
            platform::detail::SendToWindow(loop.window, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0);
    }

    // Shows the dialog and runs its loop, unless EndDialog already ended the run.
    void ShowAndRun()
    {
        platform::detail::WindowRecord* record = FindRecord(loop.window);
        if (loop.ended || record == nullptr) return;
        platform::detail::SetVisible(*record, true);
        if (init_result != FALSE) {
            const HWND first = platform::detail::FirstTabStop(loop.window);
            platform::detail::FocusDialogControl(first != nullptr ? first : loop.window);
        } else if (platform::detail::TopLevelOf(platform::detail::FocusedWindow()) != loop.window) {
            // OnInitDialog said it placed the focus but left it outside: the dialog itself takes it.
            platform::detail::SetFocusTo(loop.window);
        }
        disabled_owner.emplace(owner);
        platform::detail::RunModalLoop(loop);
    }

    // Through the dialog's virtual DestroyWindow while the object lives.
    void DestroyDialogWindow()
    {
        if (CDialog* alive = dialog) {
            dialog = nullptr;
            alive->m_pRun = nullptr;  // from here the object may even delete itself (PostNcDestroy)
            if (FindRecord(loop.window) != nullptr) alive->DestroyWindow();
        }
        platform::detail::DestroyWindowTree(loop.window);
    }

    int Result() const { return loop.ended ? loop.result : -1; }

    platform::detail::ModalRunScope run_scope;                      // from before the build to the end
    platform::detail::FocusRestorer focus;                          // restored last
    std::optional<platform::detail::DisabledOwner> disabled_owner;  // enabled again before that
    platform::detail::ModalLoop loop;
    CDialog* dialog;  // nullptr once the window is destroyed or the object deleted
    HWND owner = nullptr;
    LRESULT init_result = FALSE;
};

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog()
{
    // Deleted inside its own run: the run ends with -1 and touches the object no more.
    if (m_pRun != nullptr) {
        m_pRun->dialog = nullptr;
        m_pRun->loop.End(-1);
        m_pRun = nullptr;
    }
}

int CDialog::DoModal()
{
    if (m_pRun != nullptr || m_hWnd != nullptr) return -1;
    ModalRun run(*this);
    if (!run.Build()) return -1;
    run.Initialise();
    run.ShowAndRun();
    run.DestroyDialogWindow();
    return run.Result();
}

void CDialog::EndDialog(int nResult)
{
    if (m_pRun != nullptr) {
        m_pRun->loop.End(nResult);
    } else {
        platform::detail::EndModalLoop(m_hWnd, nResult);
    }
}

void CDialog::NextDlgCtrl() const
{
    if (HWND next = platform::detail::NextTabStop(m_hWnd, platform::detail::FocusedWindow(), false)) {
        platform::detail::FocusDialogControl(next);
    }
}

void CDialog::PrevDlgCtrl() const
{
    if (HWND previous = platform::detail::NextTabStop(m_hWnd, platform::detail::FocusedWindow(), true)) {
        platform::detail::FocusDialogControl(previous);
    }
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl != nullptr) platform::detail::FocusDialogControl(pWndCtrl->m_hWnd);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_INITDIALOG) {
        *pResult = OnInitDialog();
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}
