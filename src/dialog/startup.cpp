// Start-up, module activation and the module and target buttons.
//
// Start-up refuses the dialog (cancel result, no message of its own) when the host bars the
// test, when asking about a module fails or when the start module is not usable; otherwise it
// enables the module buttons that qualify, sets the defaults and activates the start module. An
// activation selects the module at the host, fetches its station total, adapts the dialog to its
// station type, shows its information and starts monitoring.
#include <cstdint>

#include <nettest/resource.h>
#include "dialog/dialog_items.h"
#include "dialog/host_codes.h"
#include "dialog/module_tables.h"
#include "dialog/monitor_timer.h"
#include "dialog/test_barring.h"
#include "module/resource_context.h"
#include "nettest/dialog.h"

using nettest::ResourceContextGuard;

namespace {

constexpr std::uint32_t kActivationRefused = 1;

// A module's button may be picked when its network kind allows it, the host calls it usable and
// its station type is not one that stays fixed.
bool ModuleSelectable(const UnitNetInfo& record, std::uint16_t usable)
{
    return record.netKind == nettest::kNetKindSelectable && usable == nettest::kUnitUsable &&
           record.stationType != nettest::kTypeRemoteMasterFixed;
}

// Station types 5, 6 and 7 have no "Specified group" target.
bool TypeWithoutGroupTarget(std::uint16_t station_type)
{
    return station_type == nettest::kTypeRemoteMaster || station_type == nettest::kTypeRemoteMasterFixed ||
           station_type == nettest::kTypeWithoutGroups;
}

void EnableNumberFields(const CWnd& dialog, BOOL station_field, BOOL group_field)
{
    nettest::EnableDialogItem(dialog, IDC_NETTEST_ST_NO, station_field);
    nettest::EnableDialogItem(dialog, IDC_NETTEST_GROUP_NO, group_field);
}

}  // namespace

BOOL GCNetNwTestDlg::OnInitDialog()
{
    const ResourceContextGuard guard;
    CDialog::OnInitDialog();
    const auto refuse = [this] {
        CDialog::OnCancel();
        return FALSE;
    };
    if (m_pCommManager == nullptr || nettest::NetTestBarred(*m_pCommManager)) {
        return refuse();
    }

    // Modules the host does not report keep usability 0; a count above four enumerates four.
    std::uint16_t usable[nettest::kModuleCount] = {0, 0, 0, 0};
    const std::uint16_t reported = m_pCommManager->GetUnitCount();
    for (std::uint16_t unit = 0; unit < reported && nettest::IsModuleIndex(unit); ++unit) {
        m_pCommManager->SelectUnit(unit);
        if (m_pCommManager->GetUnitUsable(&usable[unit]) != 0) {
            return refuse();
        }
        m_pCommManager->GetUnitNetInfo(&m_UnitInfo[unit]);
    }

    // Start-up only disables; a qualifying button keeps the template's enabled state.
    for (std::uint16_t unit = 0; unit < nettest::kModuleCount; ++unit) {
        if (!ModuleSelectable(m_UnitInfo[unit], usable[unit])) {
            nettest::EnableDialogItem(*this, IDC_NETTEST_RD_UNIT1 + unit, FALSE);
        }
    }

    m_nOperation = nettest::kOperationLinkStart;
    m_nTarget = nettest::kTargetHost;
    OnNettestOwnSt();

    // Only usability counts for the start module; its button may be disabled.
    if (!nettest::IsModuleIndex(m_wUnitNo) || usable[m_wUnitNo] != nettest::kUnitUsable) {
        return refuse();
    }
    m_nUnit = m_wUnitNo;
    UpdateData(FALSE);

    if (MonStartCommon() != 0) {
        return refuse();
    }
    return TRUE;
}

std::uint32_t GCNetNwTestDlg::MonStartCommon()
{
    const ResourceContextGuard guard;
    const std::uint16_t unit = m_wUnitNo;
    if (nettest::NetTestBarred(*m_pCommManager) || !nettest::IsModuleIndex(unit)) {
        return kActivationRefused;
    }
    if (m_pCommManager->SelectUnit(unit) != 0) {
        return kActivationRefused;
    }
    if (m_pCommManager->GetTotalStations(&m_wStationCount[unit], nettest::kStationTotalMode) != 0) {
        return kActivationRefused;
    }

    const std::uint16_t station_type = m_UnitInfo[unit].stationType;
    if (TypeWithoutGroupTarget(station_type)) {
        m_stRemoteStatus.ShowWindow(station_type == nettest::kTypeWithoutGroups ? SW_HIDE : SW_SHOW);
        if (m_nTarget == nettest::kTargetGroup) {
            m_nTarget = nettest::kTargetHost;
            OnNettestOwnSt();
            UpdateData(FALSE);
        }
        nettest::EnableDialogItem(*this, IDC_NETTEST_GROUP, FALSE);
    } else {
        m_stRemoteStatus.ShowWindow(SW_HIDE);
        nettest::EnableDialogItem(*this, IDC_NETTEST_GROUP, TRUE);
    }

    DispClear();
    if (DispNetData() != 0) {
        return kActivationRefused;
    }
    // MonitorStart's own failure code is handed on unchanged.
    const int started = m_pCommManager->MonitorStart(nettest::kMonitorStartMode);
    if (started != 0) {
        return static_cast<std::uint32_t>(started);
    }
    SetTimer(nettest::kMonitorTimerId, nettest::kMonitorPeriodMs, nullptr);
    m_bMonitoring = TRUE;
    return 0;
}

void GCNetNwTestDlg::UnitChange(std::uint16_t wUnitNo)
{
    const ResourceContextGuard guard;
    if (wUnitNo == m_wUnitNo) {
        return;
    }
    if (m_bMonitoring == TRUE) {
        MonStop();
    }
    m_wUnitNo = wUnitNo;
    MonStartCommon();  // a failure shows nothing beyond what the information display shows
}

// The radio group holds the clicked button checked, so every module button's handler takes the
// module from the exchange, not from which handler runs.
void GCNetNwTestDlg::OnNettestRdUnit1()
{
    const ResourceContextGuard guard;
    UpdateData(TRUE);
    UnitChange(static_cast<std::uint16_t>(m_nUnit));
}

void GCNetNwTestDlg::OnNettestRdUnit2()
{
    const ResourceContextGuard guard;
    OnNettestRdUnit1();
}

void GCNetNwTestDlg::OnNettestRdUnit3()
{
    const ResourceContextGuard guard;
    OnNettestRdUnit1();
}

void GCNetNwTestDlg::OnNettestRdUnit4()
{
    const ResourceContextGuard guard;
    OnNettestRdUnit1();
}

// The target buttons only enable the number field that belongs to the target; m_nTarget follows
// the checked button at the next saving exchange.
void GCNetNwTestDlg::OnNettestOwnSt()
{
    const ResourceContextGuard guard;
    EnableNumberFields(*this, FALSE, FALSE);
}

void GCNetNwTestDlg::OnNettestIndSt()
{
    const ResourceContextGuard guard;
    EnableNumberFields(*this, TRUE, FALSE);
}

void GCNetNwTestDlg::OnNettestGroup()
{
    const ResourceContextGuard guard;
    EnableNumberFields(*this, FALSE, TRUE);
}

void GCNetNwTestDlg::OnNettestAllSt()
{
    const ResourceContextGuard guard;
    EnableNumberFields(*this, FALSE, FALSE);
}
