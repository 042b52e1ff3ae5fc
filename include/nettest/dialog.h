// The Network test dialog classes.
//
// A host obtains a dialog object from one of the two factories (factories.h), sets the start
// module with SetUnitNo, runs it with CDialog::DoModal, reads GetCurrentUnitNo afterwards and
// deletes the object through GCNetNwTestDlg_Abstruct. GCNetNwTestDlg_VirezoZidad differs from
// GCNetNwTestDlg only in the network name it shows.
#pragma once

#include <cstdint>

#include <platform/dialog.h>
#include <platform/static.h>

#include "nettest/comm_manager.h"
#include "nettest/export.h"
#include "nettest/records.h"

class CDataExchange;

// The type through which a host handles either dialog.
class TRAVIK_NETTEST_API GCNetNwTestDlg_Abstruct : public CDialog {
public:
    GCNetNwTestDlg_Abstruct(UINT nIDTemplate, CWnd* pParent);
    ~GCNetNwTestDlg_Abstruct() override;

    virtual void SetUnitNo(std::uint16_t wUnitNo) = 0;
    virtual std::uint16_t GetCurrentUnitNo() = 0;
};

class TRAVIK_NETTEST_API GCNetNwTestDlg : public GCNetNwTestDlg_Abstruct {
public:
    GCNetNwTestDlg(GCTravikCommManager_Abstruct* pCommManager, CWnd* pParent);
    ~GCNetNwTestDlg() override;

    BOOL DestroyWindow() override;
    void SetUnitNo(std::uint16_t wUnitNo) override;
    std::uint16_t GetCurrentUnitNo() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // Writes the network name label; the variant's hook.
    virtual void DispNetInfoNetWorkData();

    afx_msg void OnTimer(UINT nIDEvent);
    void MonStop();
    void DispMonitorData();
    afx_msg void OnNettestTestok();
    int CheckDataStNo();
    int CheckDataGroup();
    afx_msg void OnNettestOwnSt();
    afx_msg void OnNettestIndSt();
    afx_msg void OnNettestGroup();
    afx_msg void OnNettestAllSt();
    afx_msg void OnNettestRdUnit1();
    afx_msg void OnNettestRdUnit2();
    afx_msg void OnNettestRdUnit3();
    afx_msg void OnNettestRdUnit4();
    void UnitChange(std::uint16_t wUnitNo);
    std::uint32_t MonStartCommon();
    void DispClear();
    std::uint32_t DispNetData();

    DECLARE_MESSAGE_MAP()

protected:
    CStatic m_stModuleNo;
    CStatic m_stType;
    CStatic m_stStationNo;
    CStatic m_stRemoteStatus;
    CStatic m_stNetwork;
    CStatic m_stNetworkNo;
    CStatic m_stMonStatus;
    CStatic m_stGroupNo;
    CStatic m_stHostStatus;
    int m_nOperation;
    int m_nTarget;
    int m_nUnit;
    CString m_strStationNo;
    CString m_strGroupNo;
    GCTravikCommManager_Abstruct* m_pCommManager;
    UnitNetInfo m_UnitInfo[4];
    std::uint16_t m_wUnitNo;
    BOOL m_bMonitoring;
    std::uint16_t m_wStationCount[4];
};

class TRAVIK_NETTEST_API GCNetNwTestDlg_VirezoZidad : public GCNetNwTestDlg {
public:
    GCNetNwTestDlg_VirezoZidad(GCTravikCommManager_Abstruct* pCommManager, CWnd* pParent);
    ~GCNetNwTestDlg_VirezoZidad() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void DispNetInfoNetWorkData() override;

    DECLARE_MESSAGE_MAP()
};
