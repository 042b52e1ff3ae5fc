// The maps from windows to CWnd objects: the permanent one (objects the program attached) and the
// temporary one (objects made on demand; see temporary_objects.h). Both live in the window records.
#include "platform/wnd.h"
#include "windows/temporary_objects.h"
#include "windows/window_manager.h"

using platform::detail::FindRecord;
using platform::detail::WindowRecord;

CWnd* CWnd::FromHandle(HWND window)
{
    WindowRecord* record = FindRecord(window);
    return record == nullptr ? nullptr : platform::detail::ObjectFor(*record);
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    WindowRecord* record = FindRecord(window);
    return record == nullptr ? nullptr : record->permanent;
}

BOOL CWnd::Attach(HWND window)
{
    WindowRecord* record = FindRecord(window);
    if (m_hWnd != nullptr || record == nullptr || record->permanent != nullptr) return FALSE;
    record->permanent = this;
    m_hWnd = window;
    return TRUE;
}

HWND CWnd::Detach()
{
    const HWND window = m_hWnd;
    if (WindowRecord* record = FindRecord(window); record != nullptr && record->permanent == this) {
        record->permanent = nullptr;
    }
    m_hWnd = nullptr;
    return window;
}
