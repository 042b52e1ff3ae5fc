// CWnd's side of control containment: creating a contained control window and setting its
// properties through the site of whichever object stands for the window.
#include "containment/control_registry.h"
#include "platform/wnd.h"
#include "windows/window_classes.h"
#include "windows/window_manager.h"

BOOL CWnd::CreateControl(LPCTSTR lpszClass, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                         CWnd* pParentWnd, UINT nID)
{
    const std::string class_id = lpszClass == nullptr ? "" : lpszClass;
    if (m_hWnd != nullptr || !platform::detail::IsClassId(class_id) || pParentWnd == nullptr ||
        platform::detail::FindRecord(pParentWnd->m_hWnd) == nullptr) {
        return FALSE;
    }
    std::optional<platform::detail::WindowRecord> prototype = platform::detail::ControlPrototype(
        platform::ControlClass{std::nullopt, class_id}, dwStyle, 0, static_cast<int>(nID),
        lpszWindowName == nullptr ? "" : lpszWindowName);
    if (!prototype) return FALSE;
    prototype->parent = pParentWnd->m_hWnd;
    prototype->pixels = rect;
    try {
        platform::detail::WindowRecord& record =
            platform::detail::CreateRecord(std::move(*prototype), [&](platform::detail::WindowRecord& made) {
                platform::detail::HostContainedControl(made, class_id, {});
            });
        return Attach(record.handle);
    } catch (const platform::ControlError&) {
        return FALSE;
    }
}

namespace {

void SetControlProperty(HWND window, DISPID id, const platform::Variant& value)
{
    platform::detail::WindowRecord* record = platform::detail::FindRecord(window);
    if (record == nullptr || record->site == nullptr) return;
    record->site->SetProperty(id, value);
    // The new value shows at the next repaint at the latest (at once after UpdateWindow). A control
    // that marks its window itself has done so, and told the driver, if its look changed.
    if (record->site_marks_own_repaints) return;
    platform::detail::Invalidate(*record);
    platform::detail::NotifyChanged(*record, platform::WindowChange::Appearance);
}

}  // namespace

void CWnd::SetProperty(DISPID dwDispID, VARTYPE vtProp, LONG value)
{
    SetControlProperty(m_hWnd, dwDispID, platform::Variant{vtProp, value, {}});
}

void CWnd::SetProperty(DISPID dwDispID, VARTYPE vtProp, LPCTSTR value)
{
    SetControlProperty(m_hWnd, dwDispID, platform::Variant{vtProp, 0, value == nullptr ? "" : value});
}
