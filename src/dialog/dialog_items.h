// Acting on a dialog's controls by identifier. Every identifier the dialog names exists in its
// template; a missing one is passed over rather than dereferenced.
#pragma once

#include <platform/wnd.h>

namespace nettest {

void EnableDialogItem(const CWnd& dialog, int id, BOOL enable);
void FocusDialogItem(const CWnd& dialog, int id);

}  // namespace nettest
