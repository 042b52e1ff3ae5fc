// CDialog: a dialog built from a template resource and run modally.
//
// DoModal finds the template along the resource search path (see module_state.h), builds the
// window and its controls (dialog units through the base units of the template's font, centred on
// the owner), loads contained controls from the dialog's initialisation data, sends WM_INITDIALOG
// (OnInitDialog), shows the window, focuses the first tab stop, disables the owner and runs a
// modal loop until EndDialog. It then calls the virtual DestroyWindow, enables the owner again and
// answers the end code, or -1 when the window could not be built. EndDialog during OnInitDialog
// ends the run before the window is shown or takes any input. The owner is re-enabled and the
// window destroyed on every way out, an exception included.
//
// Modal loops nest: a message box or a second dialog opened from a handler runs its own loop, in
// which timers keep firing; the outer loop resumes when the inner one ends. A dialog cannot be run
// again while its own run is in progress (DoModal then answers -1).
#pragma once

#include "platform/wnd.h"

class PLATFORM_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    virtual int DoModal();
    void EndDialog(int nResult);

    // Keyboard focus moves as Tab and Shift+Tab move it.
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);

    UINT TemplateId() const { return m_nIDHelp; }

protected:
    // Runs one loading exchange (UpdateData(FALSE)); answers TRUE so that the focus goes to the
    // first tab stop.
    virtual BOOL OnInitDialog();
    // A saving exchange; ends the run with IDOK only when it succeeds.
    virtual void OnOK();
    // Ends the run with IDCANCEL.
    virtual void OnCancel();

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    UINT m_nIDHelp;
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()

private:
    struct ModalRun;
    ModalRun* m_pRun = nullptr;  // the run in progress, if any
};
