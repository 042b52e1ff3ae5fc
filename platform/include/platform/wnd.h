// CWnd: the class library's object for one window of the window manager.
//
// A CWnd stands for a window through its handle m_hWnd. Objects the program attaches (a dialog, a
// label bound by data exchange) are entered in the permanent map; GetDlgItem and FromHandle make
// temporary objects for windows that no object is attached to, which the layer deletes when the
// message loop is next idle, so their pointers must not be kept across messages.
#pragma once

#include "platform/cmd_target.h"
#include "platform/control_container.h"
#include "platform/cstring.h"
#include "platform/geometry.h"
#include "platform/messages.h"

class CDataExchange;
struct CCreateContext;

class PLATFORM_API CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd() = default;
    ~CWnd() override;  // destroys a window it still holds
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The object attached to a window, or a temporary one for a window with none; null for null.
    static CWnd* FromHandle(HWND window);
    // Only an attached object, or null.
    static CWnd* FromHandlePermanent(HWND window);
    BOOL Attach(HWND window);
    HWND Detach();

    // Creation of a child window of a predefined class ("Button", "Edit", "Static").
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    // Creation of a contained control by class id ("{...}"), through the control registry.
    BOOL CreateControl(LPCTSTR lpszClass, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, UINT nID);
    virtual BOOL DestroyWindow();

    // Children and text.
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    void SetWindowText(LPCTSTR lpszString);
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int nID, LPCTSTR lpszString);

    // State.
    BOOL EnableWindow(BOOL bEnable = TRUE);  // answers whether it was disabled before
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int nCmdShow);  // answers whether it was visible before
    BOOL IsWindowVisible() const;
    CWnd* SetFocus();  // answers the window that had the focus
    static CWnd* GetFocus();
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void GetWindowRect(RECT* rect) const;  // in pixels, in screen coordinates
    void GetClientRect(RECT* rect) const;

    // Painting: Invalidate marks the window for the next repaint, UpdateWindow repaints it now
    // if it is marked.
    void Invalidate(BOOL bErase = TRUE);
    void UpdateWindow();

    // Messages and timers.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void (*lpfnTimer)(HWND, UINT, UINT_PTR, DWORD));
    BOOL KillTimer(UINT_PTR nIDEvent);

    // Properties of a contained control, through its site. VT_I4 and VT_BOOL take a LONG value,
    // VT_BSTR a text. A window that hosts no control ignores the call.
    void SetProperty(DISPID dwDispID, VARTYPE vtProp, LONG value);
    void SetProperty(DISPID dwDispID, VARTYPE vtProp, LPCTSTR value);

    // Data exchange: FALSE loads the controls from the members, TRUE saves and validates. FALSE
    // answered when the exchange failed.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Runs one message through the map chain, or the default processing when no entry takes it.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The default processing of the message being handled now.
    LRESULT Default();
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Called after the window is gone; a dialog object stays, the host owns it.
    virtual void PostNcDestroy();

    afx_msg void OnTimer(UINT nIDEvent);

    DECLARE_MESSAGE_MAP()
};
