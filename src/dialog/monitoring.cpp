// The monitoring cycle: one tick per expiry of the monitoring timer, the stop of monitoring, and
// the two ways of closing the dialog, which stop monitoring first.
//
// A tick kills the timer first and arms it again only after the host's read and the indicator
// updates, so no tick runs inside another; its own message opens only after monitoring stopped.
#include <platform/message_box.h>

#include <nettest/resource.h>
#include <nettest/string_ids.h>

#include "dialog/dialog_life.h"
#include "dialog/host_codes.h"
#include "dialog/labels.h"
#include "dialog/message_styles.h"
#include "dialog/module_tables.h"
#include "dialog/monitor_timer.h"
#include "indicator/colours.h"
#include "indicator/sspn_ctrl.h"
#include "module/resource_context.h"
#include "nettest/dialog.h"

using nettest::ResourceContextGuard;

namespace {

// The background only changes for the two known link states.
void ShowStationState(CWnd& indicator, std::uint16_t state)
{
    nettest::SetIndicatorForeColor(indicator, nettest::kBlack);
    if (state == nettest::kStationLinking) {
        nettest::SetIndicatorBackColor(indicator, nettest::kLinkingCyan);
    } else if (state == nettest::kStationStopped) {
        nettest::SetIndicatorBackColor(indicator, nettest::kStoppedRed);
    }
}

}  // namespace

// Every timer message makes a tick, whatever its identifier. The tick's error message, or a host
// that pumps messages while it reads, may see the dialog deleted.
void GCNetNwTestDlg::OnTimer(UINT /*nIDEvent*/)
{
    const ResourceContextGuard guard;
    const nettest::LifeWatch life(this);
    DispMonitorData();
    if (!life.Alive()) {
        return;
    }
    Default();
}

void GCNetNwTestDlg::DispMonitorData()
{
    const ResourceContextGuard guard;
    const nettest::LifeWatch life(this);
    KillTimer(nettest::kMonitorTimerId);

    // Zeroed so that a host that reports success without writing leaves nothing indeterminate.
    MonitorData snapshot{};
    const int read = m_pCommManager->ReadMonitorData(&snapshot, nettest::kMonitorReadMode);
    if (!life.Alive()) {
        return;
    }
    if (read != 0) {
        MonStop();
        return;
    }
    if (snapshot.monitorError == 1) {
        MonStop();
        AfxMessageBox(IDS_NETTEST_MODULE_ERROR, nettest::kNoticeStyle);
        return;
    }

    // One string's storage for the tick's three labels, kept from tick to tick so that a tick
    // allocates nothing once it has seen its texts. Ticks never nest, so one is enough.
    static CString text;
    const UINT host_status =
        snapshot.hostLinkState == 1 ? IDS_NETTEST_HOST_LINKING : IDS_NETTEST_HOST_NOT_LINKING;
    nettest::ShowString(m_stHostStatus, host_status, text);
    for (std::uint16_t station = 0; station < nettest::StationTotal(m_wStationCount, m_wUnitNo); ++station) {
        if (CWnd* indicator = GetDlgItem(IDC_NETTEST_STATION1 + station)) {
            ShowStationState(*indicator, snapshot.stationState[station]);
        }
    }
    if (nettest::UnitRecord(m_UnitInfo, m_wUnitNo).stationType == nettest::kTypeRemoteMaster) {
        nettest::ShowString(m_stRemoteStatus, IDS_NETTEST_REMOTE_MASTER_BASE + snapshot.remoteMasterState,
                            text);
    }
    SetTimer(nettest::kMonitorTimerId, nettest::kMonitorPeriodMs, nullptr);
    nettest::ShowString(m_stMonStatus, IDS_NETTEST_MONITORING, text);
}

// Runs whatever m_bMonitoring holds; callers decide whether to stop.
void GCNetNwTestDlg::MonStop()
{
    const ResourceContextGuard guard;
    m_pCommManager->MonitorStop();
    KillTimer(nettest::kMonitorTimerId);
    m_bMonitoring = FALSE;
    nettest::ShowString(m_stMonStatus, IDS_NETTEST_MONITORING_STOPPED);
}

void GCNetNwTestDlg::OnOK()
{
    const ResourceContextGuard guard;
    if (m_bMonitoring == TRUE) {
        MonStop();
    }
    CDialog::OnOK();
}

void GCNetNwTestDlg::OnCancel()
{
    const ResourceContextGuard guard;
    if (m_bMonitoring == TRUE) {
        MonStop();
    }
    CDialog::OnCancel();
}
