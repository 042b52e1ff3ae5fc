// Dialog data exchange: moving values between a dialog's members and its controls.
//
// UpdateData creates a CDataExchange and calls DoDataExchange, in which the dialog lists its DDX_
// and DDV_ calls. With m_bSaveAndValidate FALSE each call loads a control from a member; with TRUE
// it saves the control into the member and validates. A failed validation shows the layer's own
// message, moves the focus to the field at fault with its whole text selected, and ends the
// exchange at once (Fail() throws, UpdateData catches and answers FALSE).
#pragma once

#include "platform/cstring.h"
#include "platform/wnd.h"

class PLATFORM_API CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The control with this id, remembered as the one exchanged last; a missing id is a fault of
    // the program, reported by an exception that names it.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Ends the exchange: focus to the last control (an edit with its text selected), then throws.
    [[noreturn]] void Fail();

    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;
};

// Binds `rControl` to the control once; later exchanges leave the binding alone.
PLATFORM_API void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// The radio group that starts at nIDC: load checks the button at index `value` and unchecks the
// others (-1, or an index past the end, checks none); save gives the checked index or -1. Only
// radio buttons count; other controls within the group are passed over; disabled buttons count.
PLATFORM_API void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
PLATFORM_API void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Acts on the field exchanged just before: load sets its limit, save fails on a longer text.
PLATFORM_API void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
