// The probe dialog: a tick counter on a one-second timer, a yes/no question, a click counter, a
// two-digit number field and a locked button that "Slow" unlocks, for scripts to act on.
#pragma once

#include <platform/dialog.h>

class ProbeDialog : public CDialog {
public:
    ProbeDialog();

    int ticks = 0;
    int clicks = 0;
    int answers = 0;
    CString number;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnAsk();
    afx_msg void OnCount();
    afx_msg void OnSlow();  // unlocks "Locked"

    DECLARE_MESSAGE_MAP()
};
