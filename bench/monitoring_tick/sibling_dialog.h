// SiblingDialog: the monitoring tick of the Network test dialog, step for step, in a dialog whose
// 64 station panels sit behind a chosen number of filler labels (the scaling dialogs of
// sibling_dialogs.rc). The tick reads the host, writes the host status label from the host's
// strings, colours every panel, writes the remote master status for station type 5, re-arms the
// timer and writes the monitor status label.
#pragma once

#include <cstdint>

#include <platform/cstring.h>
#include <platform/dialog.h>
#include <platform/static.h>

#include "bench_host.h"

namespace bench {

class SiblingDialog final : public CDialog {
public:
    SiblingDialog(int siblings, BenchHost& host, std::uint16_t station_type);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnTimer(UINT nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    void Tick();

    BenchHost& host_;
    std::uint16_t station_type_;
    CStatic host_status_;
    CStatic remote_status_;
    CStatic monitor_status_;
    CString text_;
};

}  // namespace bench
