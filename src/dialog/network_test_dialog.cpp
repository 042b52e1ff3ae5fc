// The Network test dialog object: construction, the host's public operations and the message
// map. The logic lives beside it: start-up and selection, test execution, monitoring, the
// information display and the data exchange.
#include "nettest/dialog.h"

#include <nettest/resource.h>

#include "dialog/dialog_life.h"
#include "module/resource_context.h"

using nettest::ResourceContextGuard;

// The module records, the start module and the station totals start at zero, so that nothing
// read before the host fills it is indeterminate.
GCNetNwTestDlg::GCNetNwTestDlg(GCTravikCommManager_Abstruct* pCommManager, CWnd* pParent)
    : GCNetNwTestDlg_Abstruct(IDD_NETTEST, pParent),
      m_nOperation(),
      m_nTarget(),
      m_nUnit(),
      m_pCommManager(),
      m_UnitInfo(),
      m_wUnitNo(0),
      m_bMonitoring(),
      m_wStationCount()
{
    const ResourceContextGuard guard;
    m_nOperation = -1;
    m_nTarget = -1;
    m_nUnit = -1;
    m_strStationNo = "1";
    m_strGroupNo = "1";
    m_bMonitoring = FALSE;
    m_pCommManager = pCommManager;
    nettest::BeginLife(this);
}

// A handler still running in a nested loop learns from here on that the object is gone.
GCNetNwTestDlg::~GCNetNwTestDlg()
{
    const ResourceContextGuard guard;
    nettest::EndLife(this);
}

void GCNetNwTestDlg::SetUnitNo(std::uint16_t wUnitNo)
{
    const ResourceContextGuard guard;
    m_wUnitNo = wUnitNo;
}

std::uint16_t GCNetNwTestDlg::GetCurrentUnitNo()
{
    const ResourceContextGuard guard;
    return m_wUnitNo;
}

BOOL GCNetNwTestDlg::DestroyWindow()
{
    const ResourceContextGuard guard;
    return CWnd::DestroyWindow();
}

// Close (IDOK) and cancel reach OnOK and OnCancel through CDialog's map.
// clang-format off
BEGIN_MESSAGE_MAP(GCNetNwTestDlg, CDialog)
    ON_WM_TIMER()
    ON_BN_CLICKED(IDC_NETTEST_TESTOK, OnNettestTestok)
    ON_BN_CLICKED(IDC_NETTEST_OWN_ST, OnNettestOwnSt)
    ON_BN_CLICKED(IDC_NETTEST_IND_ST, OnNettestIndSt)
    ON_BN_CLICKED(IDC_NETTEST_GROUP, OnNettestGroup)
    ON_BN_CLICKED(IDC_NETTEST_ALL_ST, OnNettestAllSt)
    ON_BN_CLICKED(IDC_NETTEST_RD_UNIT1, OnNettestRdUnit1)
    ON_BN_CLICKED(IDC_NETTEST_RD_UNIT2, OnNettestRdUnit2)
    ON_BN_CLICKED(IDC_NETTEST_RD_UNIT3, OnNettestRdUnit3)
    ON_BN_CLICKED(IDC_NETTEST_RD_UNIT4, OnNettestRdUnit4)
END_MESSAGE_MAP()
// clang-format on
