// "Execute test": the request built from the chosen target, the number checks, the question
// before a forced link start, the host's test under the wait cursor with the monitoring timer
// killed, the completion message, and monitoring resumed or started anew.
#include <optional>

#include <platform/message_box.h>
#include <platform/styles.h>

#include <nettest/resource.h>
#include <nettest/string_ids.h>
#include "dialog/decimal_text.h"
#include "dialog/dialog_items.h"
#include "dialog/dialog_life.h"
#include "dialog/host_codes.h"
#include "dialog/message_styles.h"
#include "dialog/module_tables.h"
#include "dialog/monitor_timer.h"
#include "dialog/test_barring.h"
#include "dialog/wait_cursor.h"
#include "module/resource_context.h"
#include "nettest/dialog.h"

using nettest::ResourceContextGuard;

namespace {

struct TestRequest {
    int target_kind;
    int target_no;
};

constexpr long kFirstStation = 1;
constexpr long kLastStation = 64;
constexpr long kFirstGroup = 1;
constexpr long kLastWideGroup = 32;
constexpr long kLastNarrowGroup = 9;

// Shows the rejection and, once it is closed, moves the focus to the field at fault, unless the
// dialog was deleted while the message was open.
int Reject(const CWnd& dialog, UINT message_id, int field_id)
{
    const nettest::LifeWatch life(&dialog);
    AfxMessageBox(message_id, nettest::kNoticeStyle);
    if (life.Alive()) {
        nettest::FocusDialogItem(dialog, field_id);
    }
    return 0;
}

bool InRange(long number, long first, long last)
{
    return number >= first && number <= last;
}

// Monitoring stopped before or during the test: starts it again on the same module, without
// selecting it anew or refreshing its information, unless the test is barred. True when the
// host started it and the timer is armed.
bool RestartMonitoring(CWnd& dialog, GCTravikCommManager_Abstruct& host)
{
    if (nettest::NetTestBarred(host) || host.MonitorStart(nettest::kMonitorStartMode) != 0) {
        return false;
    }
    dialog.SetTimer(nettest::kMonitorTimerId, nettest::kMonitorPeriodMs, nullptr);
    return true;
}

}  // namespace

int GCNetNwTestDlg::CheckDataStNo()
{
    const ResourceContextGuard guard;
    UpdateData(TRUE);
    const long station = nettest::ReadDecimal(m_strStationNo);
    if (!InRange(station, kFirstStation, kLastStation)) {
        return Reject(*this, IDS_NETTEST_STATION_OUT_OF_RANGE, IDC_NETTEST_ST_NO);
    }
    if (station > nettest::StationTotal(m_wStationCount, m_wUnitNo)) {
        return Reject(*this, IDS_NETTEST_STATION_ABOVE_TOTAL, IDC_NETTEST_ST_NO);
    }
    return 1;
}

int GCNetNwTestDlg::CheckDataGroup()
{
    const ResourceContextGuard guard;
    UpdateData(TRUE);
    const bool wide = m_pCommManager->IsWideGroupRange() != 0;  // asked anew at every check
    const long group = nettest::ReadDecimal(m_strGroupNo);
    if (wide && !InRange(group, kFirstGroup, kLastWideGroup)) {
        return Reject(*this, IDS_NETTEST_GROUP_OUT_OF_WIDE_RANGE, IDC_NETTEST_GROUP_NO);
    }
    if (!wide && !InRange(group, kFirstGroup, kLastNarrowGroup)) {
        return Reject(*this, IDS_NETTEST_GROUP_OUT_OF_NARROW_RANGE, IDC_NETTEST_GROUP_NO);
    }
    return 1;
}

// Every message box here runs a nested loop in which the host may delete the dialog; after each,
// the handler returns at once when it did.
void GCNetNwTestDlg::OnNettestTestok()
{
    const ResourceContextGuard guard;
    const nettest::LifeWatch life(this);
    UpdateData(TRUE);

    // The checks pass only numbers of at most two digits, so they fit an int.
    std::optional<TestRequest> request;
    switch (m_nTarget) {
        case nettest::kTargetHost:
            request = TestRequest{nettest::kTargetKindStation, nettest::kHostStationNo};
            break;
        case nettest::kTargetStation:
            if (CheckDataStNo() != 0) {
                request = TestRequest{nettest::kTargetKindStation,
                                      static_cast<int>(nettest::ReadDecimal(m_strStationNo))};
            }
            break;
        case nettest::kTargetGroup:
            if (CheckDataGroup() != 0) {
                request = TestRequest{nettest::kTargetKindGroup,
                                      static_cast<int>(nettest::ReadDecimal(m_strGroupNo))};
            }
            break;
        case nettest::kTargetAllStations:
            request = TestRequest{nettest::kTargetKindAllStations, nettest::kAllStationsNo};
            break;
        default:
            break;  // no target button checked: nothing to send
    }
    // A rejection's message was open in the checks: the dialog may be gone.
    if (!request || !life.Alive()) {
        return;
    }
    if (m_nOperation == nettest::kOperationForcedLinkStart) {
        const int answer = AfxMessageBox(IDS_NETTEST_CONFIRM_FORCED_START, nettest::kQuestionStyle);
        if (!life.Alive() || answer == IDNO) {
            return;
        }
    }

    KillTimer(nettest::kMonitorTimerId);
    int result = 0;
    {
        const nettest::WaitCursor wait(*this, life);
        result = m_pCommManager->ExecNetTest(request->target_kind, request->target_no, m_nOperation);
    }
    if (!life.Alive()) {
        return;  // deleted by a host that ran a nested loop during the test
    }
    if (result != 0) {
        MonStop();  // the host's failure is not announced
        return;
    }
    AfxMessageBox(m_nOperation == nettest::kOperationLinkStop ? IDS_NETTEST_LINK_STOP_DONE
                                                              : IDS_NETTEST_LINK_START_DONE,
                  nettest::kNoticeStyle);
    if (!life.Alive()) {
        return;
    }

    if (m_bMonitoring != FALSE) {
        SetTimer(nettest::kMonitorTimerId, nettest::kMonitorPeriodMs, nullptr);
    } else if (RestartMonitoring(*this, *m_pCommManager)) {
        m_bMonitoring = TRUE;
    }
}
