// SimCommManager: the sample host's communication manager, all 38 operations over a simulated
// network (sim/sim_network.h).
//
// It behaves as a careful real manager would: operations without a module index act on the
// module last selected; a null address, a value out of range or a call before SelectUnit is
// refused with an answer that says so (sim/answers.h) and writes nothing; ReadMonitorData
// answers only while monitoring runs; the scenario's faults make the matching calls fail. Every
// call first brings the network up to the current time. The operations the dialog never calls do
// what their names say where the simulation can (connection, timeouts, error log, station types)
// and answer kNotSupported where it cannot (device memory, loop tests, parameter blocks).
//
// With a trace sink set, every call is recorded (call_trace.h). The manager does not own the
// network or the sink; both must outlive it.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include <nettest/comm_manager.h>

#include "manager/call_trace.h"
#include "sim/sim_network.h"

namespace manager {

class SimCommManager final : public GCTravikCommManager_Abstruct {
public:
    explicit SimCommManager(sim::SimNetwork& network);
    ~SimCommManager() = default;
    SimCommManager(const SimCommManager&) = delete;
    SimCommManager& operator=(const SimCommManager&) = delete;

    void SetTrace(CallTrace* trace) { trace_ = trace; }
    // The module selected now, if any.
    std::optional<std::size_t> selected_unit() const { return selected_; }
    bool monitoring() const { return monitoring_; }

    int Connect() override;
    int GetUnitNetInfo(UnitNetInfo* info) override;
    int Disconnect() override;
    std::uint16_t GetUnitCount() override;
    int SelectUnit(std::uint16_t unit) override;
    int MonitorStart(int mode) override;
    int MonitorStop() override;
    int ReadMonitorData(MonitorData* data, int mode) override;
    int GetSelectedUnit() override;
    int IsConnected() override;
    int GetTotalStations(std::uint16_t* total, int mode) override;
    int ExecNetTest(int targetKind, int targetNo, int operation) override;
    int GetLastErrorCode() override;
    int GetErrorText(int code, char* buffer, int size) override;
    int ReadDeviceWord(int device, int address, std::uint16_t* value) override;
    int WriteDeviceWord(int device, int address, std::uint16_t value) override;
    int GetUnitUsable(std::uint16_t* usable) override;
    int GetHostStationNo(std::uint16_t* stationNo) override;
    int GetStationType(std::uint16_t stationNo, std::uint16_t* type) override;
    int GetLinkScanTime(std::uint32_t* milliseconds) override;
    int ClearErrorLog() override;
    int GetErrorLogCount(std::uint16_t* count) override;
    int ReadErrorLogEntry(std::uint16_t index, char* buffer, int size) override;
    int GetLoopbackState(std::uint16_t* state) override;
    int StartLoopTest(int pattern) override;
    int StopLoopTest() override;
    int GetLoopTestResult(int* result) override;
    int GetCommTimeout(std::uint32_t* milliseconds) override;
    int SetCommTimeout(std::uint32_t milliseconds) override;
    int GetRetryCount(std::uint16_t* count) override;
    int SetRetryCount(std::uint16_t count) override;
    int IsWideGroupRange() override;
    int IsRemoteMasterStation() override;
    int IsNetTestBarred() override;
    int GetNetworkParameterVersion(std::uint16_t* version) override;
    int ReadNetworkParameters(void* buffer, int size) override;
    int RefreshUnitInfo() override;
    int ResetCommunication() override;

private:
    struct LoggedError {
        std::chrono::milliseconds time;
        const char* operation;
        int answer;
    };
    static constexpr std::size_t kErrorLogSize = 32;

    // Brings the network up to now; kOk when connected.
    int Begin();
    // The module selected now, or null (and kNoSuchModule from Begin's caller).
    sim::SimModule* Selected();
    // Records a call that answers a result code and, for a failure, enters it in the error log;
    // answers `answer`.
    int Finish(const char* operation, std::initializer_list<TraceValue> arguments, int answer,
               std::initializer_list<TraceValue> results = {}, std::span<const std::uint16_t> stations = {});
    // Records a call that answers a value (a count, a yes or no); answers `value`.
    int FinishValue(const char* operation, int value);
    // `answer_text`: what a result code means; null when the answer is a value.
    void Record(const char* operation, std::initializer_list<TraceValue> arguments, int answer,
                const char* answer_text, std::initializer_list<TraceValue> results,
                std::span<const std::uint16_t> stations);
    int FinishNotSupported(const char* operation, std::initializer_list<TraceValue> arguments);

    sim::SimNetwork& network_;
    CallTrace* trace_ = nullptr;
    bool connected_ = true;
    std::optional<std::size_t> selected_;
    bool acted_on_selection_ = false;  // the call in progress asked for the selected module
    bool monitoring_ = false;
    std::size_t monitoring_unit_ = 0;
    int last_error_ = 0;
    std::uint32_t comm_timeout_ms_ = 3000;
    std::uint16_t retry_count_ = 3;
    std::array<LoggedError, kErrorLogSize> error_log_{};
    std::size_t error_log_count_ = 0;  // entries held, at most kErrorLogSize
    std::size_t error_log_next_ = 0;   // where the next entry goes
};

}  // namespace manager
