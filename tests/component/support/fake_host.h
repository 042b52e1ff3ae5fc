// FakeHost: a recording communication manager for the dialog's tests.
//
// It answers like a host of up to four modules whose answers a test scripts (module count,
// usability, records, station totals, monitoring snapshots, test results), and it records every
// call with its arguments, in order, as text ("SelectUnit(1)", "ExecNetTest(1,255,0)"). Any
// operation can be made to throw on its nth call, and a hook sees every call before it is
// answered. A call of an operation that the dialog must never use is a test failure. While
// `required_resource_handle` is set, every call checks that the component's resource context is
// the current one.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nettest/comm_manager.h>
#include <platform/types.h>

namespace nettest_test {

// What a scripted host call throws.
class HostFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A module record with every field that the dialog reads set to a telling value: a selectable
// network kind (2) with topology 1, station type 1, network 7, group 3, station 12.
UnitNetInfo OrdinaryRecord();

// A snapshot with the host linking and every station in `state`.
MonitorData Snapshot(std::uint16_t state = 0);

class FakeHost final : public GCTravikCommManager_Abstruct {
public:
    struct Module {
        UnitNetInfo record = OrdinaryRecord();
        std::uint16_t usable = 1;
        int usable_result = 0;
        int select_result = 0;
        std::uint16_t total = 16;
        int total_result = 0;
    };
    struct Read {
        int result = 0;
        MonitorData data = Snapshot();
    };

    FakeHost() = default;
    ~FakeHost() = default;
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    // Scripted answers. Queues answer from the front; an empty queue gives the plain value.
    std::uint16_t unit_count = 1;
    std::array<Module, 4> modules{};
    int wide_group_range = 0;
    std::deque<int> barred_answers;
    int barred = 0;
    std::deque<int> monitor_start_results;
    std::deque<Read> reads;
    Read steady_read{};
    int exec_result = 0;

    // The `occurrence`th call (from 1) of `operation` throws HostFault.
    void ThrowOn(const std::string& operation, int occurrence = 1);
    std::function<void(const std::string& call)> on_call;
    HINSTANCE required_resource_handle = nullptr;

    std::vector<std::string> calls;
    // The calls recorded since the last Take, which it clears.
    std::vector<std::string> Take();
    int Count(const std::string& call) const;

    // The slots the dialog uses.
    int GetUnitNetInfo(UnitNetInfo* info) override;
    std::uint16_t GetUnitCount() override;
    int SelectUnit(std::uint16_t unit) override;
    int MonitorStart(int mode) override;
    int MonitorStop() override;
    int ReadMonitorData(MonitorData* data, int mode) override;
    int GetTotalStations(std::uint16_t* total, int mode) override;
    int ExecNetTest(int targetKind, int targetNo, int operation) override;
    int GetUnitUsable(std::uint16_t* usable) override;
    int IsWideGroupRange() override;
    int IsNetTestBarred() override;

    // The slots it must never use.
    int Connect() override { return Unexpected("Connect"); }
    int Disconnect() override { return Unexpected("Disconnect"); }
    int GetSelectedUnit() override { return Unexpected("GetSelectedUnit"); }
    int IsConnected() override { return Unexpected("IsConnected"); }
    int GetLastErrorCode() override { return Unexpected("GetLastErrorCode"); }
    int GetErrorText(int, char*, int) override { return Unexpected("GetErrorText"); }
    int ReadDeviceWord(int, int, std::uint16_t*) override { return Unexpected("ReadDeviceWord"); }
    int WriteDeviceWord(int, int, std::uint16_t) override { return Unexpected("WriteDeviceWord"); }
    int GetHostStationNo(std::uint16_t*) override { return Unexpected("GetHostStationNo"); }
    int GetStationType(std::uint16_t, std::uint16_t*) override { return Unexpected("GetStationType"); }
    int GetLinkScanTime(std::uint32_t*) override { return Unexpected("GetLinkScanTime"); }
    int ClearErrorLog() override { return Unexpected("ClearErrorLog"); }
    int GetErrorLogCount(std::uint16_t*) override { return Unexpected("GetErrorLogCount"); }
    int ReadErrorLogEntry(std::uint16_t, char*, int) override { return Unexpected("ReadErrorLogEntry"); }
    int GetLoopbackState(std::uint16_t*) override { return Unexpected("GetLoopbackState"); }
    int StartLoopTest(int) override { return Unexpected("StartLoopTest"); }
    int StopLoopTest() override { return Unexpected("StopLoopTest"); }
    int GetLoopTestResult(int*) override { return Unexpected("GetLoopTestResult"); }
    int GetCommTimeout(std::uint32_t*) override { return Unexpected("GetCommTimeout"); }
    int SetCommTimeout(std::uint32_t) override { return Unexpected("SetCommTimeout"); }
    int GetRetryCount(std::uint16_t*) override { return Unexpected("GetRetryCount"); }
    int SetRetryCount(std::uint16_t) override { return Unexpected("SetRetryCount"); }
    int IsRemoteMasterStation() override { return Unexpected("IsRemoteMasterStation"); }
    int GetNetworkParameterVersion(std::uint16_t*) override
    {
        return Unexpected("GetNetworkParameterVersion");
    }
    int ReadNetworkParameters(void*, int) override { return Unexpected("ReadNetworkParameters"); }
    int RefreshUnitInfo() override { return Unexpected("RefreshUnitInfo"); }
    int ResetCommunication() override { return Unexpected("ResetCommunication"); }

private:
    // Records the call, checks the resource context, runs the hook and throws when scripted.
    void Enter(const std::string& operation, const std::string& call);
    // The module the host has selected, or null (a failure) when none is.
    Module* Selected(const char* operation);
    int Unexpected(const char* operation);

    std::uint16_t selected_ = 0xFFFF;
    std::map<std::string, int> throw_at_;
    std::map<std::string, int> seen_;
    std::size_t taken_ = 0;
};

}  // namespace nettest_test
