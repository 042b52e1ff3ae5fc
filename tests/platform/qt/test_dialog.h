// The dialog the Qt driver tests show: "Ask" opens a yes/no message box with the question a test
// chooses and writes the answer into a label, "Busy" shows the wait cursor for a moment and
// records what the driver showed, choosing "Two" enables "Locked", which then writes into the
// label, and an optional timer counts ticks.
#pragma once

#include <functional>

#include <platform/dialog.h>

class TestDialog : public CDialog {
public:
    TestDialog();

    CString number;
    // What "Ask" asks.
    CString question = "Proceed with the test?";
    CString answer;  // the message box's last answer, "yes" or "no"
    int ticks = 0;
    UINT tick_interval = 0;  // milliseconds; 0: no timer
    std::function<bool()> wait_cursor_probe;
    bool wait_cursor_seen = false;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnAsk();
    afx_msg void OnBusy();
    afx_msg void OnTwo();
    afx_msg void OnLocked();
    afx_msg void OnTimer(UINT nIDEvent);

    DECLARE_MESSAGE_MAP()
};
