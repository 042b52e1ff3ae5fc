// CWnd's window operations: creation and destruction, text, state, geometry and painting. Each
// acts on the record its handle names and does nothing for a window that is gone.
#include "platform/wnd.h"

#include "platform/styles.h"
#include "windows/temporary_objects.h"
#include "windows/window_classes.h"
#include "windows/window_manager.h"

using platform::detail::FindRecord;
using platform::detail::WindowRecord;

// Looks up the record behind m_hWnd for nearly every call and reads the window's state from it,
// while changes go through the window manager so that the driver hears of them. Creation builds a
// prototype record, enters it into the tree and only then attaches the object. Destruction goes
// through DestroyWindowTree, which clears m_hWnd in the attached object before PostNcDestroy runs.
IMPLEMENT_DYNAMIC(CWnd, CObject)

CWnd::~CWnd()
{
    // Only the attached object takes its window down with it; a temporary object for the same
    // handle just lets go.
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this) {
        platform::detail::DestroyWindowTree(m_hWnd);
        // Deleted while its window is being destroyed (from WM_DESTROY): the window goes on being
        // destroyed without this object.
        Detach();
    }
    m_hWnd = nullptr;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* /*pContext*/)
{
    const std::string class_name = lpszClassName == nullptr ? "" : lpszClassName;
    if (platform::detail::IsClassId(class_name)) {
        return CreateControl(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID);
    }
    // Checked before anything is entered, because Attach refuses an object that already has a
    // window and the new record would be left without its object.
    if (m_hWnd != nullptr || pParentWnd == nullptr || FindRecord(pParentWnd->m_hWnd) == nullptr) return FALSE;
    std::optional<WindowRecord> prototype = platform::detail::ControlPrototype(
        platform::ControlClass{std::nullopt, class_name}, dwStyle, 0, static_cast<int>(nID),
        lpszWindowName == nullptr ? "" : lpszWindowName);
    if (!prototype) return FALSE;
    prototype->parent = pParentWnd->m_hWnd;
    prototype->pixels = rect;
    // CreateRecord tells the driver before Attach runs, so during WindowCreated the handle has no
    // attached object yet.
    return Attach(platform::detail::CreateRecord(std::move(*prototype)).handle);
}

BOOL CWnd::DestroyWindow()
{
    // PostNcDestroy may delete this object during the call, so no member is touched afterwards.
    return platform::detail::DestroyWindowTree(m_hWnd) ? TRUE : FALSE;
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    WindowRecord* child = platform::detail::ChildWithId(m_hWnd, nID);
    return child == nullptr ? nullptr : platform::detail::ObjectFor(*child);
}

int CWnd::GetDlgCtrlID() const
{
    const WindowRecord* record = FindRecord(m_hWnd);
    return record == nullptr ? 0 : record->id;
}

CWnd* CWnd::GetParent() const
{
    const WindowRecord* record = FindRecord(m_hWnd);
    if (record == nullptr) return nullptr;
    // A window without a parent answers its owner. With neither, the null handle wraps to a slot
    // far past the table in FindRecord, giving nullptr.
    return FromHandle(record->parent != nullptr ? record->parent : record->owner);
}

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    WindowRecord* record = FindRecord(m_hWnd);
    if (record == nullptr) return;
    // An unchanged text returns early in SetText without a repaint, yet an edit's caret below is
    // still reset.
    platform::detail::SetText(*record, lpszString == nullptr ? "" : lpszString);
    // A new text puts an edit's caret at its start, as an edit does.
    if (record->kind == platform::WindowKind::Edit) platform::detail::SetSelection(*record, 0, 0);
}

void CWnd::GetWindowText(CString& rString) const
{
    const WindowRecord* record = FindRecord(m_hWnd);
    rString = record == nullptr ? CString() : CString(record->text);
}

int CWnd::GetWindowTextLength() const
{
    const WindowRecord* record = FindRecord(m_hWnd);
    return record == nullptr ? 0 : static_cast<int>(record->text.size());
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    if (CWnd* item = GetDlgItem(nID)) item->SetWindowText(lpszString);
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    WindowRecord* record = FindRecord(m_hWnd);
    if (record == nullptr) return FALSE;
    const bool was_disabled = !record->enabled;
    const bool enable = bEnable != FALSE;
    // Equal flags mean a change: disabled (true) and enable (true) switches the window on, while
    // enabled (false) and enable (true) sends no WM_ENABLE.
    if (was_disabled == enable) {
        platform::detail::SetEnabled(*record, enable);
        SendMessage(WM_ENABLE, enable ? TRUE : FALSE);
    }
    return was_disabled ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const
{
    const WindowRecord* record = FindRecord(m_hWnd);
    return record != nullptr && record->enabled ? TRUE : FALSE;
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    WindowRecord* record = FindRecord(m_hWnd);
    if (record == nullptr) return FALSE;
    const bool was_visible = record->visible;
    // Any command but SW_HIDE shows the window. The answer is its own earlier flag, whereas
    // IsWindowVisible also asks the ancestors.
    platform::detail::SetVisible(*record, nCmdShow != SW_HIDE);
    return was_visible ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const
{
    const WindowRecord* record = FindRecord(m_hWnd);
    return record != nullptr && platform::detail::ShownOnScreen(*record) ? TRUE : FALSE;
}

CWnd* CWnd::SetFocus()
{
    // Without this test a null m_hWnd would reach SetFocusTo as "no window" and clear the focus.
    if (FindRecord(m_hWnd) == nullptr) return nullptr;
    CWnd* previous = FromHandle(platform::detail::FocusedWindow());
    platform::detail::SetFocusTo(m_hWnd);
    return previous;
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(platform::detail::FocusedWindow());
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    if (WindowRecord* button = platform::detail::ChildWithId(m_hWnd, nIDButton)) {
        // Sets this button alone: the others of a radio group keep their state and no BN_CLICKED
        // is sent.
        platform::detail::SetChecked(*button, nCheck != 0);
    }
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    const WindowRecord* button = platform::detail::ChildWithId(m_hWnd, nIDButton);
    return button != nullptr && button->checked ? 1u : 0u;
}

void CWnd::GetWindowRect(RECT* rect) const
{
    const WindowRecord* record = FindRecord(m_hWnd);
    if (rect == nullptr) return;
    if (record == nullptr) {
        *rect = RECT{};
        return;
    }
    // The origin sums the offsets up the parent chain: a child at (10, 20) sized 80 by 25 in a
    // top-level window at (100, 50) gives {110, 70, 190, 95}.
    const POINT origin = platform::detail::ClientOrigin(*record);
    const CRect own(record->pixels);
    *rect = RECT{origin.x, origin.y, origin.x + own.Width(), origin.y + own.Height()};
}

void CWnd::GetClientRect(RECT* rect) const
{
    const WindowRecord* record = FindRecord(m_hWnd);
    if (rect == nullptr) return;
    const CRect own = record == nullptr ? CRect() : CRect(record->pixels);
    *rect = RECT{0, 0, own.Width(), own.Height()};
}

void CWnd::Invalidate(BOOL /*bErase*/)
{
    if (WindowRecord* record = FindRecord(m_hWnd)) platform::detail::Invalidate(*record);
}

void CWnd::UpdateWindow()
{
    // Paints at once instead of waiting for the next round; a hidden window keeps its mark.
    if (WindowRecord* record = FindRecord(m_hWnd)) platform::detail::PaintIfDirty(*record);
}
