// Writing the dialog's labels: always whole, with a host string loaded by identifier, a number
// in decimal, or a fixed text.
#pragma once

#include <platform/cstring.h>
#include <platform/wnd.h>

namespace nettest {

// The host's text for `string_id` (the empty text when no module holds one). The form with a
// scratch string reuses its storage, for labels written at every monitoring tick.
void ShowString(CWnd& label, UINT string_id);
void ShowString(CWnd& label, UINT string_id, CString& scratch);
// The number formatted with "%d"; 16-bit fields arrive zero-extended.
void ShowNumber(CWnd& label, unsigned number);
void ShowText(CWnd& label, const char* text);

}  // namespace nettest
