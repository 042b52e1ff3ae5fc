/*
 * All text reaches a label through SetWindowText; the shorter ShowString lends the other a string
 * for one call.
 */
#include "dialog/labels.h"

namespace nettest {

void ShowString(CWnd& label, UINT string_id)
{
    CString text;
    ShowString(label, string_id, text);
}

void ShowString(CWnd& label, UINT string_id, CString& scratch)
{
    scratch.LoadString(string_id);
    label.SetWindowText(scratch);
}

void ShowNumber(CWnd& label, unsigned number)
{
    CString text;
    // "%d" takes an int, hence the cast; 65535 still prints as 65535.
    text.Format("%d", static_cast<int>(number));
    label.SetWindowText(text);
}

void ShowText(CWnd& label, const char* text)
{
    label.SetWindowText(text);
}

}  // namespace nettest
