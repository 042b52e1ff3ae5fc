// FaultyHost: a communication manager that spoils one call of a FakeHost's answers.
//
// It forwards every call to the FakeHost it wraps, which records it and answers as scripted, and
// spoils the `occurrence`th call (from 1) of one operation in one of five ways:
//   Fails       the operation's failure answer, with nothing written to the caller's record
//               (result codes: 1; GetUnitCount: no modules; the two questions: -1);
//   Throws      HostFault once the fake has answered;
//   OutOfRange  success, with every field of the caller's record at its largest value (all bits
//               set), or a result the caller cannot expect (the lowest int; 0xFFFF modules);
//   Slow        the answer comes only after `take_long` has run (a test passes time on its clock);
//   NestedLoop  the host first shows a message of its own, which runs a nested modal loop.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <nettest/comm_manager.h>

#include "fake_host.h"

namespace nettest_test {

enum class HostFaultKind { Fails, Throws, OutOfRange, Slow, NestedLoop };

// The message that a NestedLoop fault shows.
inline constexpr const char* kHostBusyMessage = "The host is busy.";

class FaultyHost final : public GCTravikCommManager_Abstruct {
public:
    explicit FaultyHost(FakeHost& inner) : inner_(inner) {}
    FaultyHost(const FaultyHost&) = delete;
    FaultyHost& operator=(const FaultyHost&) = delete;

    void Spoil(const std::string& operation, int occurrence, HostFaultKind kind);
    std::function<void()> take_long;
    // How many calls of each operation were made.
    const std::map<std::string, int>& counts() const { return seen_; }
    // Whether the spoiled call came.
    bool spoiled() const { return spoiled_; }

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

    // The operations the dialog never uses go to the fake, which fails the test.
    int Connect() override { return inner_.Connect(); }
    int Disconnect() override { return inner_.Disconnect(); }
    int GetSelectedUnit() override { return inner_.GetSelectedUnit(); }
    int IsConnected() override { return inner_.IsConnected(); }
    int GetLastErrorCode() override { return inner_.GetLastErrorCode(); }
    int GetErrorText(int c, char* b, int s) override { return inner_.GetErrorText(c, b, s); }
    int ReadDeviceWord(int d, int a, std::uint16_t* v) override { return inner_.ReadDeviceWord(d, a, v); }
    int WriteDeviceWord(int d, int a, std::uint16_t v) override { return inner_.WriteDeviceWord(d, a, v); }
    int GetHostStationNo(std::uint16_t* n) override { return inner_.GetHostStationNo(n); }
    int GetStationType(std::uint16_t n, std::uint16_t* t) override { return inner_.GetStationType(n, t); }
    int GetLinkScanTime(std::uint32_t* ms) override { return inner_.GetLinkScanTime(ms); }
    int ClearErrorLog() override { return inner_.ClearErrorLog(); }
    int GetErrorLogCount(std::uint16_t* c) override { return inner_.GetErrorLogCount(c); }
    int ReadErrorLogEntry(std::uint16_t i, char* b, int s) override
    {
        return inner_.ReadErrorLogEntry(i, b, s);
    }
    int GetLoopbackState(std::uint16_t* s) override { return inner_.GetLoopbackState(s); }
    int StartLoopTest(int m) override { return inner_.StartLoopTest(m); }
    int StopLoopTest() override { return inner_.StopLoopTest(); }
    int GetLoopTestResult(int* r) override { return inner_.GetLoopTestResult(r); }
    int GetCommTimeout(std::uint32_t* t) override { return inner_.GetCommTimeout(t); }
    int SetCommTimeout(std::uint32_t t) override { return inner_.SetCommTimeout(t); }
    int GetRetryCount(std::uint16_t* c) override { return inner_.GetRetryCount(c); }
    int SetRetryCount(std::uint16_t c) override { return inner_.SetRetryCount(c); }
    int IsRemoteMasterStation() override { return inner_.IsRemoteMasterStation(); }
    int GetNetworkParameterVersion(std::uint16_t* v) override { return inner_.GetNetworkParameterVersion(v); }
    int ReadNetworkParameters(void* b, int s) override { return inner_.ReadNetworkParameters(b, s); }
    int RefreshUnitInfo() override { return inner_.RefreshUnitInfo(); }
    int ResetCommunication() override { return inner_.ResetCommunication(); }

private:
    // Counts the call; true when it is the spoiled one.
    bool IsSpoiled(const char* operation);
    // The fake's answer, with the fault's timing: a nested loop before it, time passed after it,
    // a throw in place of handing it on.
    template <typename Forward>
    auto Answer(bool spoiled, Forward forward);
    // An operation that writes a record and answers a result code.
    template <typename Record, typename Forward>
    int Filling(const char* operation, Record* out, Forward forward);
    // An operation that answers a value only; `failure` and `out_of_range` are its spoilt answers.
    template <typename Value, typename Forward>
    Value Valued(const char* operation, Value failure, Value out_of_range, Forward forward);

    FakeHost& inner_;
    std::string operation_;
    int occurrence_ = 0;
    HostFaultKind kind_ = HostFaultKind::Fails;
    std::map<std::string, int> seen_;
    bool spoiled_ = false;
};

}  // namespace nettest_test
