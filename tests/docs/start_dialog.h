// The example dialog of docs/testkit.md. "Start" asks whether to start with the count in the
// field (two digits at most), and shows the result; a one-second timer counts ticks, also while
// the question is open.
#pragma once

#include <platform/dialog.h>

#include "start_ids.h"

class StartDialog : public CDialog {
public:
    StartDialog();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnStart();
    afx_msg void OnTimer(UINT nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    CString count_;
    int ticks_ = 0;
};
