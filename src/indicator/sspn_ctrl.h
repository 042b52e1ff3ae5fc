// CSSPNCtrl: the class-library wrapper of the indicator control, a small panel that shows a
// caption in a font, with a settable text (fore) colour and background (back) colour.
//
// The colours are the control's stock properties ForeColor and BackColor, set through the
// control's site. The dialog reaches its indicators through GetDlgItem, whose window objects are
// plain CWnd objects and not CSSPNCtrl ones; so the setters are also offered as free functions on
// any CWnd that stands for an indicator, and the member setters are those same functions.
#pragma once

#include <platform/control_container.h>
#include <platform/object.h>
#include <platform/wnd.h>

#include <nettest/resource.h>

namespace nettest {

// The class id under which the indicator control is registered.
inline constexpr const char* kIndicatorClassId = NETTEST_INDICATOR_CLASS_ID;

// Set the indicator's ForeColor or BackColor (a 0x00BBGGRR value); a window that hosts no
// control ignores them. The colours travel as 32-bit integers (VT_I4); a 0x00BBGGRR value always
// fits.
inline void SetIndicatorForeColor(CWnd& indicator, COLORREF colour)
{
    indicator.SetProperty(DISPID_FORECOLOR, VT_I4, static_cast<LONG>(colour));
}

inline void SetIndicatorBackColor(CWnd& indicator, COLORREF colour)
{
    indicator.SetProperty(DISPID_BACKCOLOR, VT_I4, static_cast<LONG>(colour));
}

}  // namespace nettest

class CSSPNCtrl : public CWnd {
    DECLARE_DYNCREATE(CSSPNCtrl)

public:
    CSSPNCtrl() = default;
    ~CSSPNCtrl() override = default;

    // Creates the indicator control as a child window; the class name and the creation context
    // are ignored, the control's class id is used instead.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr) override;

    void SetBackColor(COLORREF colour) { nettest::SetIndicatorBackColor(*this, colour); }
    void SetForeColor(COLORREF colour) { nettest::SetIndicatorForeColor(*this, colour); }
};
