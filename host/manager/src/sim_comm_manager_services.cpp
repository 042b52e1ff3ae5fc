// The manager's operations that the dialog never calls: connection, error texts and log,
// communication settings, station queries, and the functions the simulation does not have.
#include <cstdio>

#include "manager/sim_comm_manager.h"
#include "sim/answers.h"

namespace manager {

using sim::kBadArgument;
using sim::kNoSuchModule;
using sim::kNoSuchStation;
using sim::kOk;

namespace {

// Writes `text` into a caller's buffer; kBadArgument when there is none or it is too small (the
// text is then cut short, still terminated).
int WriteText(const char* text, char* buffer, int size)
{
    // The size is checked before the cast, since a negative one would become a huge unsigned
    // number. snprintf returns the full length without the terminator, so the text fits only if
    // that is less than size: 10 characters in a buffer of 10 leave 9 and a terminator, and the
    // answer is kBadArgument.
    if (buffer == nullptr || size <= 0) return kBadArgument;
    const int length = std::snprintf(buffer, static_cast<std::size_t>(size), "%s", text);
    return length < size ? kOk : kBadArgument;
}

}  // namespace

int SimCommManager::Connect()
{
    // Begin is not used here because its kNotConnected would be no obstacle to connecting. The
    // selection made before a Disconnect is still in place afterwards, but monitoring has to be
    // started again.
    network_.Update();
    connected_ = true;
    return Finish("Connect", {}, kOk);
}

int SimCommManager::Disconnect()
{
    network_.Update();
    connected_ = false;
    // Monitoring ends with the connection, so a later Connect does not revive it. The selected
    // module is kept.
    monitoring_ = false;
    return Finish("Disconnect", {}, kOk);
}

int SimCommManager::IsConnected()
{
    // This must answer while disconnected too, so it updates the network directly instead of going
    // through Begin.
    network_.Update();
    return FinishValue("IsConnected", connected_ ? 1 : 0);
}

int SimCommManager::GetSelectedUnit()
{
    network_.Update();
    // The stored index is reported as it is, without Selected(), so the call works while
    // disconnected and is traced as acting on no module. No selection gives -1.
    return FinishValue("GetSelectedUnit", selected_ ? static_cast<int>(*selected_) : -1);
}

int SimCommManager::GetLastErrorCode()
{
    network_.Update();
    // Successful calls do not clear this value; it stays until another failure replaces it or
    // ResetCommunication sets it to 0.
    return FinishValue("GetLastErrorCode", last_error_);
}

int SimCommManager::GetErrorText(int code, char* buffer, int size)
{
    // Texts can be fetched while disconnected, which lets a caller explain kNotConnected itself. A
    // missing or too small buffer is a failure of its own and replaces the last error code.
    network_.Update();
    return Finish("GetErrorText", {{"code", code}, {"size", size}},
                  WriteText(sim::AnswerText(code), buffer, size));
}

int SimCommManager::ReadDeviceWord(int device, int address, std::uint16_t* /*value*/)
{
    // The output address is neither checked nor written, so the caller's variable keeps its old
    // value.
    return FinishNotSupported("ReadDeviceWord", {{"device", device}, {"address", address}});
}

int SimCommManager::WriteDeviceWord(int device, int address, std::uint16_t value)
{
    return FinishNotSupported("WriteDeviceWord",
                              {{"device", device}, {"address", address}, {"value", value}});
}

int SimCommManager::GetHostStationNo(std::uint16_t* stationNo)
{
    int answer = Begin();
    sim::SimModule* module = answer == kOk ? Selected() : nullptr;
    if (answer == kOk && module == nullptr) answer = kNoSuchModule;
    if (answer == kOk && stationNo == nullptr) answer = kBadArgument;
    // Past this point the module and the address are both known to be valid.
    if (answer != kOk) return Finish("GetHostStationNo", {}, answer);
    *stationNo = module->Record().stationNo;
    return Finish("GetHostStationNo", {}, answer, {{"stationNo", *stationNo}});
}

// The host station has the module's own station type; every other station is a normal one.
int SimCommManager::GetStationType(std::uint16_t stationNo, std::uint16_t* type)
{
    int answer = Begin();
    sim::SimModule* module = answer == kOk ? Selected() : nullptr;
    if (answer == kOk && module == nullptr) answer = kNoSuchModule;
    if (answer == kOk && type == nullptr) answer = kBadArgument;
    // The empty record lets the host comparison run even without a module; it has no effect then,
    // because the answer already holds an error.
    const UnitNetInfo record = module != nullptr ? module->Record() : UnitNetInfo{};
    const bool host = stationNo == record.stationNo;
    // The host's own number is accepted before the range is looked at. With a total of 16, station
    // 17 gives kNoSuchStation unless it is the host. Testing the answer first also keeps a null
    // module from being used.
    if (answer == kOk && !host && (stationNo < 1 || stationNo > module->station_total()))
        answer = kNoSuchStation;
    if (answer != kOk) return Finish("GetStationType", {{"stationNo", stationNo}}, answer);
    *type = host ? record.stationType : static_cast<std::uint16_t>(sim::StationType::Normal);
    return Finish("GetStationType", {{"stationNo", stationNo}}, answer, {{"type", *type}});
}

// A link scan visits every station once: a fixed part and a part per station.
int SimCommManager::GetLinkScanTime(std::uint32_t* milliseconds)
{
    int answer = Begin();
    sim::SimModule* module = answer == kOk ? Selected() : nullptr;
    if (answer == kOk && module == nullptr) answer = kNoSuchModule;
    if (answer == kOk && milliseconds == nullptr) answer = kBadArgument;
    if (answer != kOk) return Finish("GetLinkScanTime", {}, answer);
    *milliseconds = 5u + module->station_total() / 2u;
    // The halving is a whole-number division: 17 stations give 5 + 8 = 13 ms.
    return Finish("GetLinkScanTime", {}, answer, {{"milliseconds", *milliseconds}});
}

int SimCommManager::ClearErrorLog()
{
    const int answer = Begin();
    // Resetting the two counters is enough, as the old entries can no longer be reached. The last
    // error code is kept. While disconnected nothing is cleared, and the refusal itself becomes a
    // new entry.
    if (answer == kOk) {
        error_log_count_ = 0;
        error_log_next_ = 0;
    }
    return Finish("ClearErrorLog", {}, answer);
}

int SimCommManager::GetErrorLogCount(std::uint16_t* count)
{
    int answer = Begin();
    if (answer == kOk && count == nullptr) answer = kBadArgument;
    // A refused query is logged like other failures, so asking with a null address raises the
    // count that the next query reports.
    if (answer != kOk) return Finish("GetErrorLogCount", {}, answer);
    *count = static_cast<std::uint16_t>(error_log_count_);
    return Finish("GetErrorLogCount", {}, answer, {{"count", *count}});
}

// Entry 0 is the oldest one held.
int SimCommManager::ReadErrorLogEntry(std::uint16_t index, char* buffer, int size)
{
    int answer = Begin();
    if (answer == kOk && index >= error_log_count_) answer = kBadArgument;
    if (answer == kOk) {
        // The oldest entry lies error_log_count_ slots behind the next free one. With 3 entries
        // and next at 3 it is slot 0; with a full log and next at 5 it is slot 5, and index 31
        // wraps to slot 4, the newest. Adding kErrorLogSize first keeps the unsigned subtraction
        // from going below zero.
        const std::size_t oldest = (error_log_next_ + kErrorLogSize - error_log_count_) % kErrorLogSize;
        const LoggedError& entry = error_log_[(oldest + index) % kErrorLogSize];
        char text[128];
        std::snprintf(text, sizeof text, "%lld ms %s: %s", static_cast<long long>(entry.time.count()),
                      entry.operation, sim::AnswerText(entry.answer));
        // A buffer that is too small receives the shortened entry and the answer is kBadArgument.
        answer = WriteText(text, buffer, size);
    }
    // Not through Finish: reading the log must not add to it.
    Record("ReadErrorLogEntry", {{"index", index}, {"size", size}}, answer, sim::AnswerText(answer), {}, {});
    return answer;
}

int SimCommManager::GetLoopbackState(std::uint16_t* /*state*/)
{
    return FinishNotSupported("GetLoopbackState", {});
}

int SimCommManager::StartLoopTest(int pattern)
{
    return FinishNotSupported("StartLoopTest", {{"pattern", pattern}});
}

int SimCommManager::StopLoopTest()
{
    return FinishNotSupported("StopLoopTest", {});
}

int SimCommManager::GetLoopTestResult(int* /*result*/)
{
    return FinishNotSupported("GetLoopTestResult", {});
}

int SimCommManager::GetCommTimeout(std::uint32_t* milliseconds)
{
    int answer = Begin();
    if (answer == kOk && milliseconds == nullptr) answer = kBadArgument;
    if (answer != kOk) return Finish("GetCommTimeout", {}, answer);
    *milliseconds = comm_timeout_ms_;
    return Finish("GetCommTimeout", {}, answer, {{"milliseconds", *milliseconds}});
}

int SimCommManager::SetCommTimeout(std::uint32_t milliseconds)
{
    int answer = Begin();
    // Timeouts from 1 to 60000 ms are accepted; a refused value leaves the previous one in force.
    if (answer == kOk && (milliseconds == 0 || milliseconds > 60000)) answer = kBadArgument;
    if (answer == kOk) comm_timeout_ms_ = milliseconds;
    return Finish("SetCommTimeout", {{"milliseconds", milliseconds}}, answer);
}

int SimCommManager::GetRetryCount(std::uint16_t* count)
{
    int answer = Begin();
    if (answer == kOk && count == nullptr) answer = kBadArgument;
    if (answer != kOk) return Finish("GetRetryCount", {}, answer);
    *count = retry_count_;
    return Finish("GetRetryCount", {}, answer, {{"count", *count}});
}

int SimCommManager::SetRetryCount(std::uint16_t count)
{
    int answer = Begin();
    // Zero is a valid count here, unlike for the timeout, so the range is 0 to 10.
    if (answer == kOk && count > 10) answer = kBadArgument;
    if (answer == kOk) retry_count_ = count;
    return Finish("SetRetryCount", {{"count", count}}, answer);
}

int SimCommManager::IsRemoteMasterStation()
{
    network_.Update();
    // A yes or no has no room for an error: being disconnected, having no selection and having
    // another station type all answer 0. Selected() is not asked while disconnected, so such a
    // call is traced with unit -1.
    sim::SimModule* module = connected_ ? Selected() : nullptr;
    const bool remote_master =
        module != nullptr &&
        module->Record().stationType == static_cast<std::uint16_t>(sim::StationType::RemoteMaster);
    return FinishValue("IsRemoteMasterStation", remote_master ? 1 : 0);
}

int SimCommManager::GetNetworkParameterVersion(std::uint16_t* version)
{
    int answer = Begin();
    // The version is a constant, so no module has to be selected.
    if (answer == kOk && version == nullptr) answer = kBadArgument;
    if (answer != kOk) return Finish("GetNetworkParameterVersion", {}, answer);
    *version = 1;
    return Finish("GetNetworkParameterVersion", {}, answer, {{"version", *version}});
}

int SimCommManager::ReadNetworkParameters(void* /*buffer*/, int size)
{
    return FinishNotSupported("ReadNetworkParameters", {{"size", size}});
}

// The records are the simulation's live state: there is nothing to fetch again.
int SimCommManager::RefreshUnitInfo()
{
    // Begin runs while the arguments are evaluated, so the network is already up to date when
    // Finish takes the time for the log or the trace.
    return Finish("RefreshUnitInfo", {}, Begin());
}

int SimCommManager::ResetCommunication()
{
    const int answer = Begin();
    // After a reset SelectUnit has to come before any call on a module, and MonitorStart before a
    // read. The error log, the timeout and the retry count survive. While disconnected nothing is
    // reset and the refusal becomes the last error.
    if (answer == kOk) {
        monitoring_ = false;
        selected_.reset();
        last_error_ = 0;
    }
    return Finish("ResetCommunication", {}, answer);
}

}  // namespace manager
