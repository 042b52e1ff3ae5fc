/*
 * Hosts the indicator control in a window object creatable by run-time class.
 */
#include "indicator/sspn_ctrl.h"

IMPLEMENT_DYNCREATE(CSSPNCtrl, CWnd)

BOOL CSSPNCtrl::Create(LPCTSTR /*lpszClassName*/, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, UINT nID, CCreateContext* /*pContext*/)
{
    // Fails with zero when the class id is not registered.
    return CreateControl(nettest::kIndicatorClassId, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}
