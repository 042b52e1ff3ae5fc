// The variant dialog: the Network test dialog with a fixed network name. Everything else is the
// base dialog's, reached through its own guarded forwarders and the base message map.
#include <platform/data_exchange.h>

#include <nettest/string_ids.h>
#include "dialog/labels.h"
#include "module/resource_context.h"
#include "nettest/dialog.h"

using nettest::ResourceContextGuard;

GCNetNwTestDlg_VirezoZidad::GCNetNwTestDlg_VirezoZidad(GCTravikCommManager_Abstruct* pCommManager,
                                                       CWnd* pParent)
    : GCNetNwTestDlg(pCommManager, pParent)
{
    const ResourceContextGuard guard;
}

GCNetNwTestDlg_VirezoZidad::~GCNetNwTestDlg_VirezoZidad() = default;

void GCNetNwTestDlg_VirezoZidad::DoDataExchange(CDataExchange* pDX)
{
    const ResourceContextGuard guard;
    GCNetNwTestDlg::DoDataExchange(pDX);
}

BOOL GCNetNwTestDlg_VirezoZidad::OnInitDialog()
{
    const ResourceContextGuard guard;
    return GCNetNwTestDlg::OnInitDialog();
}

// No field of the record is read and no suffix is added.
void GCNetNwTestDlg_VirezoZidad::DispNetInfoNetWorkData()
{
    const ResourceContextGuard guard;
    nettest::ShowString(m_stNetwork, IDS_NETTEST_VARIANT_NETWORK_NAME);
}

// No entries of its own: every message is handled as the base dialog handles it.
BEGIN_MESSAGE_MAP(GCNetNwTestDlg_VirezoZidad, GCNetNwTestDlg)
END_MESSAGE_MAP()
