/*
 * Each call looks its control up afresh and keeps no pointer, so no state is shared between calls.
 */
#include "dialog/dialog_items.h"

namespace nettest {

void EnableDialogItem(const CWnd& dialog, int id, BOOL enable)
{
    if (CWnd* item = dialog.GetDlgItem(id)) {
        item->EnableWindow(enable);
    }
}

void FocusDialogItem(const CWnd& dialog, int id)
{
    if (CWnd* item = dialog.GetDlgItem(id)) {
        item->SetFocus();
    }
}

}  // namespace nettest
