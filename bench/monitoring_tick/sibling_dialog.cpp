/*
 * Refreshes itself by a timer that each successful tick arms anew. OnInitDialog starts it, OnTimer
 * hands over to Tick, and Tick reads one snapshot from the host and writes it to the labels and
 * panels. text_ is a shared buffer, so each string is loaded and shown before the next one
 * replaces it.
 */
#include "sibling_dialog.h"

#include <platform/control_container.h>
#include <platform/data_exchange.h>

#include <nettest/string_ids.h>
#include "sibling_ids.h"

namespace bench {
namespace {

constexpr UINT_PTR kMonitorTimer = 2;
constexpr UINT kMonitorPeriodMs = 1000;
constexpr int kStations = 64;
constexpr std::uint16_t kTypeRemoteMaster = 5;
constexpr LONG kBlack = 0x000000;
// Colour values hold blue, green and red from the high byte down, so 0xFFFF00 is blue plus green.
constexpr LONG kCyan = 0xFFFF00;
constexpr LONG kRed = 0x0000FF;

}  // namespace

// clang-format off
BEGIN_MESSAGE_MAP(SiblingDialog, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()
// clang-format on

SiblingDialog::SiblingDialog(int siblings, BenchHost& host, std::uint16_t station_type)
    : CDialog(static_cast<UINT>(IDD_SIBLINGS_BASE + siblings)), host_(host), station_type_(station_type)
{
}

void SiblingDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_SIBLING_HOST_STATUS, host_status_);
    DDX_Control(pDX, IDC_SIBLING_REMOTE_STATUS, remote_status_);
    DDX_Control(pDX, IDC_SIBLING_MON_STATUS, monitor_status_);
}

BOOL SiblingDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetTimer(kMonitorTimer, kMonitorPeriodMs, nullptr);
    return TRUE;
}

void SiblingDialog::OnTimer(UINT /*nIDEvent*/)
{
    Tick();
    Default();
}

void SiblingDialog::Tick()
{
    KillTimer(kMonitorTimer);
    MonitorData snapshot{};
    // A failed read leaves before the timer is armed again, so ticking ends and the labels keep
    // their last texts.
    if (host_.ReadMonitorData(&snapshot, 0) != 0) return;
    text_.LoadString(snapshot.hostLinkState == 1 ? IDS_NETTEST_HOST_LINKING : IDS_NETTEST_HOST_NOT_LINKING);
    host_status_.SetWindowText(text_);
    for (int station = 0; station < kStations; ++station) {
        // Index 63 asks for id 1201 + 63 = 1264; an id without a panel is skipped.
        if (CWnd* panel = GetDlgItem(IDC_SIBLING_STATION1 + station)) {
            panel->SetProperty(DISPID_FORECOLOR, VT_I4, kBlack);
            const std::uint16_t state = snapshot.stationState[station];
            // A state other than 0 or 1 leaves the panel's previous background in place.
            if (state == 0) panel->SetProperty(DISPID_BACKCOLOR, VT_I4, kCyan);
            if (state == 1) panel->SetProperty(DISPID_BACKCOLOR, VT_I4, kRed);
        }
    }
    if (station_type_ == kTypeRemoteMaster) {
        text_.LoadString(IDS_NETTEST_REMOTE_MASTER_BASE + snapshot.remoteMasterState);
        remote_status_.SetWindowText(text_);
    }
    SetTimer(kMonitorTimer, kMonitorPeriodMs, nullptr);
    text_.LoadString(IDS_NETTEST_MONITORING);
    monitor_status_.SetWindowText(text_);
}

}  // namespace bench
