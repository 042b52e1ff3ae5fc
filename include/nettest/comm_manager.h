// GCTravikCommManager_Abstruct: the host's communication manager, as the Network test dialog sees
// it. The host derives from it and implements all 38 operations; the dialog calls eleven of them,
// synchronously, on the user-interface thread.
//
// Operations without a module index apply to the module last passed to SelectUnit. Where an
// operation can fail, 0 means success. The slot of every operation is fixed: do not reorder.
#pragma once

#include <cstdint>

#include "nettest/export.h"
#include "nettest/records.h"

class TRAVIK_NETTEST_API GCTravikCommManager_Abstruct {
public:
    GCTravikCommManager_Abstruct();
    GCTravikCommManager_Abstruct(const GCTravikCommManager_Abstruct& other);
    GCTravikCommManager_Abstruct& operator=(const GCTravikCommManager_Abstruct& other);

    /*  0 */ virtual int Connect() = 0;
    /*  1 */ virtual int GetUnitNetInfo(UnitNetInfo* info) = 0;  // fills the record
    /*  2 */ virtual int Disconnect() = 0;
    /*  3 */ virtual std::uint16_t GetUnitCount() = 0;  // 0 to 4
    /*  4 */ virtual int SelectUnit(std::uint16_t unit) = 0;
    /*  5 */ virtual int MonitorStart(int mode) = 0;  // the dialog passes 20
    /*  6 */ virtual int MonitorStop() = 0;
    /*  7 */ virtual int ReadMonitorData(MonitorData* data, int mode) = 0;  // the dialog passes 0
    /*  8 */ virtual int GetSelectedUnit() = 0;
    /*  9 */ virtual int IsConnected() = 0;
    /* 10 */ virtual int GetTotalStations(std::uint16_t* total, int mode) = 0;  // the dialog passes 0
    /* 11 */ virtual int ExecNetTest(int targetKind, int targetNo, int operation) = 0;
    /* 12 */ virtual int GetLastErrorCode() = 0;
    /* 13 */ virtual int GetErrorText(int code, char* buffer, int size) = 0;
    /* 14 */ virtual int ReadDeviceWord(int device, int address, std::uint16_t* value) = 0;
    /* 15 */ virtual int WriteDeviceWord(int device, int address, std::uint16_t value) = 0;
    /* 16 */ virtual int GetUnitUsable(std::uint16_t* usable) = 0;  // 1: usable
    /* 17 */ virtual int GetHostStationNo(std::uint16_t* stationNo) = 0;
    /* 18 */ virtual int GetStationType(std::uint16_t stationNo, std::uint16_t* type) = 0;
    /* 19 */ virtual int GetLinkScanTime(std::uint32_t* milliseconds) = 0;
    /* 20 */ virtual int ClearErrorLog() = 0;
    /* 21 */ virtual int GetErrorLogCount(std::uint16_t* count) = 0;
    /* 22 */ virtual int ReadErrorLogEntry(std::uint16_t index, char* buffer, int size) = 0;
    /* 23 */ virtual int GetLoopbackState(std::uint16_t* state) = 0;
    /* 24 */ virtual int StartLoopTest(int pattern) = 0;
    /* 25 */ virtual int StopLoopTest() = 0;
    /* 26 */ virtual int GetLoopTestResult(int* result) = 0;
    /* 27 */ virtual int GetCommTimeout(std::uint32_t* milliseconds) = 0;
    /* 28 */ virtual int SetCommTimeout(std::uint32_t milliseconds) = 0;
    /* 29 */ virtual int GetRetryCount(std::uint16_t* count) = 0;
    /* 30 */ virtual int SetRetryCount(std::uint16_t count) = 0;
    /* 31 */ virtual int IsWideGroupRange() = 0;  // nonzero: groups 1 to 32
    /* 32 */ virtual int IsRemoteMasterStation() = 0;
    /* 33 */ virtual int IsNetTestBarred() = 0;  // nonzero: no test
    /* 34 */ virtual int GetNetworkParameterVersion(std::uint16_t* version) = 0;
    /* 35 */ virtual int ReadNetworkParameters(void* buffer, int size) = 0;
    /* 36 */ virtual int RefreshUnitInfo() = 0;
    /* 37 */ virtual int ResetCommunication() = 0;

protected:
    // Not virtual: a host deletes its manager through its own class, never through this one.
    ~GCTravikCommManager_Abstruct() = default;
};
