// The "Network info." group: cleared before every module activation together with the host
// status, a type 5 module's remote master status and all 64 station indicators, then filled from
// the current module's record.
#include <initializer_list>

#include <platform/message_box.h>

#include <nettest/resource.h>
#include <nettest/string_ids.h>
#include "dialog/host_codes.h"
#include "dialog/labels.h"
#include "dialog/message_styles.h"
#include "dialog/module_tables.h"
#include "indicator/colours.h"
#include "indicator/sspn_ctrl.h"
#include "module/resource_context.h"
#include "nettest/dialog.h"

using nettest::ResourceContextGuard;

namespace {

bool GroupApplies(const UnitNetInfo& record)
{
    switch (record.stationType) {
        case nettest::kTypeRemoteMaster:
        case nettest::kTypeRemoteMasterFixed:
            return record.groupDefined != 0;
        case nettest::kTypeWithoutGroups:
            return false;
        default:
            return true;
    }
}

bool StationNoApplies(const UnitNetInfo& record)
{
    return record.netKind == nettest::kNetKindSelectable ||
           record.stationType == nettest::kTypeShowingStationNo;
}

}  // namespace

void GCNetNwTestDlg::DispClear()
{
    const ResourceContextGuard guard;
    for (CStatic* label : {&m_stNetwork, &m_stType, &m_stModuleNo, &m_stNetworkNo, &m_stGroupNo,
                           &m_stStationNo, &m_stHostStatus}) {
        nettest::ShowText(*label, "");
    }
    if (nettest::UnitRecord(m_UnitInfo, m_wUnitNo).stationType == nettest::kTypeRemoteMaster) {
        nettest::ShowText(m_stRemoteStatus, "");
    }
    // All 64, whatever the station total; each repainted before the next is cleared.
    for (int station = 0; station < static_cast<int>(nettest::kStationCount); ++station) {
        if (CWnd* indicator = GetDlgItem(IDC_NETTEST_STATION1 + station)) {
            nettest::SetIndicatorForeColor(*indicator, nettest::kWhite);
            nettest::SetIndicatorBackColor(*indicator, nettest::kWhite);
            indicator->UpdateWindow();
        }
    }
}

std::uint32_t GCNetNwTestDlg::DispNetData()
{
    const ResourceContextGuard guard;
    const UnitNetInfo& record = nettest::UnitRecord(m_UnitInfo, m_wUnitNo);
    if (record.unitError != 0) {
        AfxMessageBox(IDS_NETTEST_MODULE_ERROR, nettest::kNoticeStyle);
        return 1;
    }
    DispNetInfoNetWorkData();
    nettest::ShowString(m_stType, IDS_NETTEST_STATION_TYPE_BASE + record.stationType);
    nettest::ShowNumber(m_stModuleNo, m_wUnitNo + 1U);
    if (GroupApplies(record)) {
        nettest::ShowNumber(m_stGroupNo, record.groupNo);
    } else {
        nettest::ShowString(m_stGroupNo, IDS_NETTEST_NO_GROUP);
    }
    nettest::ShowNumber(m_stNetworkNo, record.networkNo);
    if (StationNoApplies(record)) {
        nettest::ShowNumber(m_stStationNo, record.stationNo);
    } else {
        nettest::ShowText(m_stStationNo, "0");
    }
    return 0;
}

// The base name by network kind (or the alternative name), with the topology suffix directly
// after it for the selectable network kind.
void GCNetNwTestDlg::DispNetInfoNetWorkData()
{
    const ResourceContextGuard guard;
    const UnitNetInfo& record = nettest::UnitRecord(m_UnitInfo, m_wUnitNo);
    CString name;
    name.LoadString(record.altNetName == 1 ? IDS_NETTEST_ALTERNATIVE_NETWORK_NAME
                                           : IDS_NETTEST_NETWORK_NAME_BASE + record.netKind);
    if (record.noTopologySuffix != 1 && record.netKind == nettest::kNetKindSelectable) {
        CString suffix;
        suffix.LoadString(IDS_NETTEST_TOPOLOGY_BASE + record.netTopology);
        name += suffix;
    }
    m_stNetwork.SetWindowText(name);
}
