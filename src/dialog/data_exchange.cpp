// The dialog's data exchange, the same steps in both directions. The host is asked for the group
// range once per exchange, for the group field's length limit; an exchange that fails at the
// station field ends before it asks.
#include <platform/data_exchange.h>

#include <nettest/resource.h>
#include "module/resource_context.h"
#include "nettest/dialog.h"

namespace {

constexpr int kStationFieldLimit = 2;
constexpr int kWideGroupFieldLimit = 2;
constexpr int kNarrowGroupFieldLimit = 1;

}  // namespace

void GCNetNwTestDlg::DoDataExchange(CDataExchange* pDX)
{
    const nettest::ResourceContextGuard guard;
    DDX_Control(pDX, IDC_NETTEST_MODULE_NO, m_stModuleNo);
    DDX_Control(pDX, IDC_NETTEST_TYPE, m_stType);
    DDX_Control(pDX, IDC_NETTEST_STATION_NO_DISP, m_stStationNo);
    DDX_Control(pDX, IDC_NETTEST_REMOTE_STATUS, m_stRemoteStatus);
    DDX_Control(pDX, IDC_NETTEST_NETWORK, m_stNetwork);
    DDX_Control(pDX, IDC_NETTEST_NETWORK_NO, m_stNetworkNo);
    DDX_Control(pDX, IDC_NETTEST_MON_STATUS, m_stMonStatus);
    DDX_Control(pDX, IDC_NETTEST_GROUP_NO_DISP, m_stGroupNo);
    DDX_Control(pDX, IDC_NETTEST_HOST_STATUS, m_stHostStatus);
    DDX_Radio(pDX, IDC_NETTEST_LINK_START, m_nOperation);
    DDX_Radio(pDX, IDC_NETTEST_OWN_ST, m_nTarget);
    DDX_Radio(pDX, IDC_NETTEST_RD_UNIT1, m_nUnit);
    DDX_Text(pDX, IDC_NETTEST_ST_NO, m_strStationNo);
    DDV_MaxChars(pDX, m_strStationNo, kStationFieldLimit);
    DDX_Text(pDX, IDC_NETTEST_GROUP_NO, m_strGroupNo);
    // Without a manager (a host fault that start-up refuses) the narrow range applies.
    const bool wide = m_pCommManager != nullptr && m_pCommManager->IsWideGroupRange() != 0;
    DDV_MaxChars(pDX, m_strGroupNo, wide ? kWideGroupFieldLimit : kNarrowGroupFieldLimit);
}
