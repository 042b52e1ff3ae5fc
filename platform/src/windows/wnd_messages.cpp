// CWnd's part in message handling: the route of one message through the message map chain to its
// handler or to the window's default processing, and the queue and timer calls.
#include "messages/dispatch.h"
#include "messages/message_queue.h"
#include "messages/timers.h"
#include "platform/wnd.h"
#include "windows/window_manager.h"

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The handler may delete this object (a dialog deleted from its own handler), so nothing here
    // touches it once OnWndMsg has taken the message.
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        *pResult = 0;
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0);
    if (entry == nullptr) return FALSE;
    *pResult = 0;
    InvokeHandler(*entry, wParam);
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM /*lParam*/)
{
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_COMMAND, HIWORD(wParam), LOWORD(wParam));
    if (entry == nullptr) return FALSE;
    InvokeHandler(*entry, wParam);
    return TRUE;
}

LRESULT CWnd::Default()
{
    const MSG* current = platform::detail::CurrentMessage();
    if (current == nullptr) return 0;
    const MSG message = *current;
    return DefWindowProc(message.message, message.wParam, message.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return platform::detail::DefaultWindowProc(m_hWnd, message, wParam, lParam);
}

void CWnd::PostNcDestroy() {}

void CWnd::OnTimer(UINT /*nIDEvent*/)
{
    Default();
}

void CWnd::DoDataExchange(CDataExchange* /*pDX*/) {}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return platform::detail::SendToWindow(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (platform::detail::FindRecord(m_hWnd) == nullptr) return FALSE;
    platform::detail::Enqueue(MSG{m_hWnd, message, wParam, lParam});
    return TRUE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void (*lpfnTimer)(HWND, UINT, UINT_PTR, DWORD))
{
    if (nIDEvent == 0) return 0;  // 0 names no timer
    return platform::detail::ArmTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer) ? nIDEvent : 0;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    return platform::detail::DisarmTimer(m_hWnd, nIDEvent) ? TRUE : FALSE;
}
