// BenchHost: a communication manager for the monitoring benchmark, as cheap as a host can be.
//
// It reports one usable module of the selectable network kind with 64 stations and answers every
// monitoring read at once with a snapshot in which the stations alternate between linking and
// link stopped, shifted by one at every read, so that each tick changes every indicator. It
// records nothing and allocates nothing, so that what a tick costs is the dialog's and the
// layer's. The operations the dialog never uses answer failure.
#pragma once

#include <cstdint>

#include <nettest/comm_manager.h>

namespace bench {

class BenchHost final : public GCTravikCommManager_Abstruct {
public:
    explicit BenchHost(std::uint16_t station_type);
    ~BenchHost() = default;
    BenchHost(const BenchHost&) = delete;
    BenchHost& operator=(const BenchHost&) = delete;

    std::uint64_t reads() const { return reads_; }
    std::uint64_t stops() const { return stops_; }

    int GetUnitNetInfo(UnitNetInfo* info) override;
    std::uint16_t GetUnitCount() override { return 1; }
    int SelectUnit(std::uint16_t unit) override { return unit == 0 ? 0 : 1; }
    int MonitorStart(int) override { return 0; }
    int MonitorStop() override;
    int ReadMonitorData(MonitorData* data, int mode) override;
    int GetTotalStations(std::uint16_t* total, int mode) override;
    int ExecNetTest(int, int, int) override { return 0; }
    int GetUnitUsable(std::uint16_t* usable) override;
    int IsWideGroupRange() override { return 0; }
    int IsNetTestBarred() override { return 0; }

    int Connect() override { return 1; }
    int Disconnect() override { return 1; }
    int GetSelectedUnit() override { return 0; }
    int IsConnected() override { return 1; }
    int GetLastErrorCode() override { return 0; }
    int GetErrorText(int, char*, int) override { return 1; }
    int ReadDeviceWord(int, int, std::uint16_t*) override { return 1; }
    int WriteDeviceWord(int, int, std::uint16_t) override { return 1; }
    int GetHostStationNo(std::uint16_t*) override { return 1; }
    int GetStationType(std::uint16_t, std::uint16_t*) override { return 1; }
    int GetLinkScanTime(std::uint32_t*) override { return 1; }
    int ClearErrorLog() override { return 1; }
    int GetErrorLogCount(std::uint16_t*) override { return 1; }
    int ReadErrorLogEntry(std::uint16_t, char*, int) override { return 1; }
    int GetLoopbackState(std::uint16_t*) override { return 1; }
    int StartLoopTest(int) override { return 1; }
    int StopLoopTest() override { return 1; }
    int GetLoopTestResult(int*) override { return 1; }
    int GetCommTimeout(std::uint32_t*) override { return 1; }
    int SetCommTimeout(std::uint32_t) override { return 1; }
    int GetRetryCount(std::uint16_t*) override { return 1; }
    int SetRetryCount(std::uint16_t) override { return 1; }
    int IsRemoteMasterStation() override { return 0; }
    int GetNetworkParameterVersion(std::uint16_t*) override { return 1; }
    int ReadNetworkParameters(void*, int) override { return 1; }
    int RefreshUnitInfo() override { return 1; }
    int ResetCommunication() override { return 1; }

private:
    UnitNetInfo record_{};
    MonitorData snapshots_[2]{};  // the two phases of the alternation
    std::uint64_t reads_ = 0;
    std::uint64_t stops_ = 0;
};

}  // namespace bench
