// A communication manager with canned answers: one loop network module of 16 stations, all
// linking except station 5, which a link start brings back. A real host talks to its
// controllers here.
#pragma once

#include <cstdint>

#include <nettest/comm_manager.h>

// Holds a single piece of changing state, station_stopped_; everything else is a fixed answer, so
// calls other than ExecNetTest and ReadMonitorData give the same result in whatever order they
// come.
class CannedManager final : public GCTravikCommManager_Abstruct {
public:
    CannedManager();
    ~CannedManager() = default;
    // A copy would carry its own station_stopped_, and a link test on one object would not show in
    // the other.
    CannedManager(const CannedManager&) = delete;
    CannedManager& operator=(const CannedManager&) = delete;

    // The eleven operations the dialog calls.
    int IsWideGroupRange() override { return 0; }
    int IsNetTestBarred() override { return 0; }
    std::uint16_t GetUnitCount() override { return 1; }
    // Only unit 0 exists, in line with the count of 1 above. The choice is not stored, since
    // GetSelectedUnit can answer 0 regardless.
    int SelectUnit(std::uint16_t unit) override { return unit == 0 ? 0 : 1; }
    int GetUnitUsable(std::uint16_t* usable) override;
    int GetUnitNetInfo(UnitNetInfo* info) override;
    int GetTotalStations(std::uint16_t* total, int mode) override;
    // Starting and stopping leave no trace, so ReadMonitorData works without a start before it and
    // still answers after a stop.
    int MonitorStart(int /*mode*/) override { return 0; }
    int ReadMonitorData(MonitorData* data, int mode) override;
    int MonitorStop() override { return 0; }
    int ExecNetTest(int targetKind, int targetNo, int operation) override;

    // The rest: a real host does what its controllers can; this one answers "not supported".
    int Connect() override { return kNotSupported; }
    int Disconnect() override { return kNotSupported; }
    int GetSelectedUnit() override { return 0; }
    int IsConnected() override { return 1; }
    int GetLastErrorCode() override { return 0; }
    int GetErrorText(int, char*, int) override { return kNotSupported; }
    // Unsupported reads leave the caller's output untouched, so the result must be checked before
    // the value is used.
    int ReadDeviceWord(int, int, std::uint16_t*) override { return kNotSupported; }
    int WriteDeviceWord(int, int, std::uint16_t) override { return kNotSupported; }
    int GetHostStationNo(std::uint16_t*) override { return kNotSupported; }
    int GetStationType(std::uint16_t, std::uint16_t*) override { return kNotSupported; }
    int GetLinkScanTime(std::uint32_t*) override { return kNotSupported; }
    int ClearErrorLog() override { return kNotSupported; }
    int GetErrorLogCount(std::uint16_t*) override { return kNotSupported; }
    int ReadErrorLogEntry(std::uint16_t, char*, int) override { return kNotSupported; }
    int GetLoopbackState(std::uint16_t*) override { return kNotSupported; }
    int StartLoopTest(int) override { return kNotSupported; }
    int StopLoopTest() override { return kNotSupported; }
    int GetLoopTestResult(int*) override { return kNotSupported; }
    int GetCommTimeout(std::uint32_t*) override { return kNotSupported; }
    int SetCommTimeout(std::uint32_t) override { return kNotSupported; }
    int GetRetryCount(std::uint16_t*) override { return kNotSupported; }
    int SetRetryCount(std::uint16_t) override { return kNotSupported; }
    // Agrees with the station type 1 that GetUnitNetInfo reports.
    int IsRemoteMasterStation() override { return 0; }
    int GetNetworkParameterVersion(std::uint16_t*) override { return kNotSupported; }
    int ReadNetworkParameters(void*, int) override { return kNotSupported; }
    int RefreshUnitInfo() override { return kNotSupported; }
    int ResetCommunication() override { return kNotSupported; }

    // Differs from 0 for success and from the 1 given for a null pointer or an unknown unit.
    static constexpr int kNotSupported = 99;
    // Also bounds the loop in ReadMonitorData, so it must not exceed the number of entries in
    // stationState.
    static constexpr std::uint16_t kStations = 16;
    // Counted from 1 and has to lie within 1 to kStations, otherwise no station would ever be
    // shown as stopped.
    static constexpr std::uint16_t kStoppedStation = 5;

private:
    // Starts true, so the first snapshot has a stopped station; operation 0 on that station clears
    // it and operation 1 sets it again.
    bool station_stopped_ = true;
};
