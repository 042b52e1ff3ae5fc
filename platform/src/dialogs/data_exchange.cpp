// Dialog data exchange. A failed validation ends the exchange by throwing DataExchangeFailure,
// which only UpdateData catches.
#include "platform/data_exchange.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "controls/radio_group.h"
#include "dialogs/data_exchange_failure.h"
#include "dialogs/dialog_navigation.h"
#include "platform/message_box.h"
#include "text/utf8.h"
#include "windows/window_manager.h"

using platform::detail::FindRecord;
using platform::detail::WindowRecord;

namespace {

// Turns a handle just given by PrepareCtrl into its record, throwing rather than answering null,
// so callers can use the reference directly.
WindowRecord& ControlRecord(HWND control)
{
    WindowRecord* record = FindRecord(control);
    if (record == nullptr) throw std::logic_error("data exchange: the control exchanged last is gone");
    return *record;
}

// `value` is a position in the group, not a control id. With three buttons, 1 checks the second
// and unchecks the others; -1 or 3 matches none and clears them all.
void LoadRadioGroup(const std::vector<HWND>& group, int value)
{
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (WindowRecord* button = FindRecord(group[i])) {
            platform::detail::SetChecked(*button, static_cast<int>(i) == value);
        }
    }
}

// The inverse of LoadRadioGroup: the position of the first checked button, or -1 when none is
// checked.
int SavedRadioIndex(const std::vector<HWND>& group)
{
    for (std::size_t i = 0; i < group.size(); ++i) {
        const WindowRecord* button = FindRecord(group[i]);
        if (button != nullptr && button->checked) return static_cast<int>(i);
    }
    return -1;
}

std::string TooLongMessage(int limit)
{
    // The longest text, with an 11-character number, takes 42 characters and the terminator, so it
    // fits.
    char text[64];
    std::snprintf(text, sizeof text, "Enter no more than %d character%s.", limit, limit == 1 ? "" : "s");
    return text;
}

}  // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

// Remembers the control as the last one exchanged, which DDV_MaxChars and Fail rely on later. An
// id the dialog lacks throws std::invalid_argument, which UpdateData does not catch.
HWND CDataExchange::PrepareCtrl(int nIDC)
{
    WindowRecord* control =
        m_pDlgWnd == nullptr ? nullptr : platform::detail::ChildWithId(m_pDlgWnd->m_hWnd, nIDC);
    if (control == nullptr) {
        throw std::invalid_argument("data exchange: the dialog has no control with id " +
                                    std::to_string(nIDC));
    }
    m_hWndLastControl = control->handle;
    m_bEditLastControl = FALSE;
    return control->handle;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND control = PrepareCtrl(nIDC);
    // Set after PrepareCtrl, which clears the flag.
    m_bEditLastControl = TRUE;
    return control;
}

// Puts the focus on the control exchanged last, if it still exists, then throws in either case. It
// never returns, so the rest of DoDataExchange is skipped.
void CDataExchange::Fail()
{
    if (FindRecord(m_hWndLastControl) != nullptr) {
        if (m_bEditLastControl) {
            platform::detail::FocusDialogControl(m_hWndLastControl);
        } else {
            platform::detail::SetFocusTo(m_hWndLastControl);
        }
    }
    throw platform::detail::DataExchangeFailure{};
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // Attaches on the first exchange only; later ones find the handle set and leave it alone.
    if (rControl.m_hWnd != nullptr) return;
    HWND control = pDX->PrepareCtrl(nIDC);
    if (!rControl.Attach(control)) {
        throw std::invalid_argument("data exchange: control " + std::to_string(nIDC) +
                                    " is already attached to another object");
    }
}

// `nIDC` must name the first button of the group, since the positions are counted from that
// control.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    const std::vector<HWND> group = platform::detail::RadioGroupFrom(ControlRecord(pDX->PrepareCtrl(nIDC)));
    if (pDX->m_bSaveAndValidate) {
        value = SavedRadioIndex(group);
    } else {
        LoadRadioGroup(group, value);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    WindowRecord& field = ControlRecord(pDX->PrepareEditCtrl(nIDC));
    if (pDX->m_bSaveAndValidate) {
        value = CString(field.text);
    } else {
        platform::detail::SetText(field, value.str());
        // Puts the caret at the start with nothing selected, so no selection made for the old text
        // remains.
        platform::detail::SetSelection(field, 0, 0);
    }
}

// Call it straight after the DDX_Text of the same field, because it acts on whichever control was
// exchanged last. Loading sets the edit's typing limit; saving checks the length.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    WindowRecord* field = FindRecord(pDX->m_hWndLastControl);
    if (!pDX->m_bSaveAndValidate) {
        // An unchanged limit sends no notification.
        if (field != nullptr && field->kind == platform::WindowKind::Edit && field->edit_limit != nChars) {
            field->edit_limit = nChars;
            platform::detail::NotifyChanged(*field, platform::WindowChange::State);
        }
        return;
    }
    // Counts characters, not bytes, so a two-byte UTF-8 letter counts once. Exactly nChars passes:
    // with a limit of 5, five characters are accepted and six fail.
    if (platform::detail::CharacterCount(value.str()) <= nChars) return;
    AfxMessageBox(TooLongMessage(nChars).c_str(), MB_OK | MB_ICONEXCLAMATION);
    // Comes after the message box has closed, so the focus lands on the field last.
    pDX->Fail();
}

// Members saved before a failure keep their new values, as DDX_Text stores the text before
// DDV_MaxChars checks it. Exceptions other than DataExchangeFailure pass through to the caller.
BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange exchange(this, bSaveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const platform::detail::DataExchangeFailure&) {
        return FALSE;
    }
    return TRUE;
}
