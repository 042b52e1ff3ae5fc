// The colours travel as 32-bit integers (VT_I4); a 0x00BBGGRR value always fits.
#include "indicator/sspn_ctrl.h"

#include <platform/control_container.h>

namespace nettest {

void SetIndicatorForeColor(CWnd& indicator, COLORREF colour)
{
    indicator.SetProperty(DISPID_FORECOLOR, VT_I4, static_cast<LONG>(colour));
}

void SetIndicatorBackColor(CWnd& indicator, COLORREF colour)
{
    indicator.SetProperty(DISPID_BACKCOLOR, VT_I4, static_cast<LONG>(colour));
}

}  // namespace nettest

IMPLEMENT_DYNCREATE(CSSPNCtrl, CWnd)

BOOL CSSPNCtrl::Create(LPCTSTR /*lpszClassName*/, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, UINT nID, CCreateContext* /*pContext*/)
{
    return CreateControl(nettest::kIndicatorClassId, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}
