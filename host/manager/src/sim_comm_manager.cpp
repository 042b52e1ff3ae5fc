// The manager's core and the eleven operations the dialog calls.
#include "manager/sim_comm_manager.h"

#include <cstring>

#include "sim/answers.h"

namespace manager {

using sim::kBadArgument;
using sim::kModuleFault;
using sim::kNoSuchModule;
using sim::kNotConnected;
using sim::kNotMonitoring;
using sim::kNotSupported;
using sim::kOk;
using sim::kTestBarred;

SimCommManager::SimCommManager(sim::SimNetwork& network) : network_(network) {}

// The network is updated even when disconnected, so simulated time goes on and a refused call is
// logged with the current time. Clearing the flag here means a call is tied to a module only if it
// goes on to ask Selected() for one.
int SimCommManager::Begin()
{
    network_.Update();
    acted_on_selection_ = false;
    return connected_ ? kOk : kNotConnected;
}

// The flag is set before the check, because the call was aimed at the selection even if that turns
// out to be unusable. The index is compared with the module count on each use, and callers turn
// null into kNoSuchModule.
sim::SimModule* SimCommManager::Selected()
{
    acted_on_selection_ = true;
    if (!selected_ || *selected_ >= network_.module_count()) return nullptr;
    return &network_.module(*selected_);
}

int SimCommManager::Finish(const char* operation, std::initializer_list<TraceValue> arguments, int answer,
                           std::initializer_list<TraceValue> results, std::span<const std::uint16_t> stations)
{
    // The log is a ring: with 32 entries held and error_log_next_ at 31, a new failure overwrites
    // slot 31, the next position becomes 0 and the count stays 32. A success leaves last_error_ as
    // it was, so it keeps the latest failure.
    if (answer != kOk) {
        last_error_ = answer;
        error_log_[error_log_next_] = LoggedError{network_.elapsed(), operation, answer};
        error_log_next_ = (error_log_next_ + 1) % kErrorLogSize;
        if (error_log_count_ < kErrorLogSize) ++error_log_count_;
    }
    Record(operation, arguments, answer, sim::AnswerText(answer), results, stations);
    return answer;
}

// A value is not a result code, so a nonzero one must not reach last_error_ or the error log; that
// is why this goes straight to Record.
int SimCommManager::FinishValue(const char* operation, int value)
{
    Record(operation, {}, value, nullptr, {}, {});
    return value;
}

void SimCommManager::Record(const char* operation, std::initializer_list<TraceValue> arguments, int answer,
                            const char* answer_text, std::initializer_list<TraceValue> results,
                            std::span<const std::uint16_t> stations)
{
    // Both conditions are needed: a call may ask for the selected module when none is selected,
    // and it is then traced with unit -1. The flag is cleared before the sink is checked, so it
    // does not linger when tracing is off.
    const bool on_selection = acted_on_selection_ && selected_.has_value();
    acted_on_selection_ = false;
    if (trace_ == nullptr) return;
    const std::int64_t unit = on_selection ? static_cast<std::int64_t>(*selected_) : -1;
    // The spans point into the caller's initializer lists and snapshot, which live until this call
    // returns.
    trace_->Record(TracedCall{network_.elapsed(), operation, unit,
                              std::span(arguments.begin(), arguments.size()), answer, answer_text,
                              std::span(results.begin(), results.size()), stations});
}

// Being disconnected takes precedence: the answer is kNotSupported only when the connection is up.
// Either way it is a failure and enters the error log.
int SimCommManager::FinishNotSupported(const char* operation, std::initializer_list<TraceValue> arguments)
{
    const int ready = Begin();
    return Finish(operation, arguments, ready != kOk ? ready : kNotSupported);
}

// The return type has no room for an error code, so a disconnected manager answers 0 modules and
// logs no error.
std::uint16_t SimCommManager::GetUnitCount()
{
    const int ready = Begin();
    const auto count = ready == kOk ? static_cast<std::uint16_t>(network_.module_count()) : std::uint16_t{0};
    FinishValue("GetUnitCount", count);
    return count;
}

int SimCommManager::SelectUnit(std::uint16_t unit)
{
    int answer = Begin();
    // Each check runs only while the answer is still kOk, so the first failure decides, and
    // module(unit) is reached only with an index in range. With 2 modules, unit 2 gives
    // kNoSuchModule. A refused call keeps the earlier selection.
    if (answer == kOk && unit >= network_.module_count()) answer = kNoSuchModule;
    if (answer == kOk && network_.module(unit).faults().Has(sim::Fault::SelectFails)) answer = kModuleFault;
    if (answer == kOk) selected_ = unit;
    return Finish("SelectUnit", {{"unit", unit}}, answer);
}

int SimCommManager::GetUnitUsable(std::uint16_t* usable)
{
    int answer = Begin();
    // The order of the checks protects the later ones: the module is null unless Begin succeeded,
    // and the faults are read only after both the module and the address are known not to be null.
    // The other operations on the selected module follow the same pattern.
    sim::SimModule* module = answer == kOk ? Selected() : nullptr;
    if (answer == kOk && module == nullptr) answer = kNoSuchModule;
    if (answer == kOk && usable == nullptr) answer = kBadArgument;
    if (answer == kOk && module->faults().Has(sim::Fault::UsableQueryFails)) answer = kModuleFault;
    if (answer != kOk) return Finish("GetUnitUsable", {}, answer);
    *usable = module->usable() ? 1 : 0;
    return Finish("GetUnitUsable", {}, answer, {{"usable", *usable}});
}

int SimCommManager::GetUnitNetInfo(UnitNetInfo* info)
{
    int answer = Begin();
    sim::SimModule* module = answer == kOk ? Selected() : nullptr;
    if (answer == kOk && module == nullptr) answer = kNoSuchModule;
    if (answer == kOk && info == nullptr) answer = kBadArgument;
    // Leaving here on any failure keeps the caller's record untouched.
    if (answer != kOk) return Finish("GetUnitNetInfo", {}, answer);
    // The dialog hands raw storage: write the whole record, reserved bytes included.
    const UnitNetInfo record = module->Record();
    std::memcpy(info, &record, sizeof record);
    return Finish("GetUnitNetInfo", {}, answer,
                  {{"netKind", record.netKind},
                   {"netTopology", record.netTopology},
                   {"stationType", record.stationType},
                   {"networkNo", record.networkNo},
                   {"groupNo", record.groupNo},
                   {"stationNo", record.stationNo},
                   {"noTopologySuffix", record.noTopologySuffix},
                   {"unitError", record.unitError},
                   {"groupDefined", record.groupDefined},
                   {"altNetName", record.altNetName}});
}

int SimCommManager::GetTotalStations(std::uint16_t* total, int mode)
{
    int answer = Begin();
    sim::SimModule* module = answer == kOk ? Selected() : nullptr;
    if (answer == kOk && module == nullptr) answer = kNoSuchModule;
    if (answer == kOk && total == nullptr) answer = kBadArgument;
    // The mode has no effect on the total; it is only passed to the trace.
    if (answer == kOk && module->faults().Has(sim::Fault::TotalStationsFails)) answer = kModuleFault;
    if (answer != kOk) return Finish("GetTotalStations", {{"mode", mode}}, answer);
    *total = module->station_total();
    return Finish("GetTotalStations", {{"mode", mode}}, answer, {{"total", *total}});
}

// The mode is the dialog's constant; the simulated modules have one way of monitoring only.
int SimCommManager::MonitorStart(int mode)
{
    int answer = Begin();
    sim::SimModule* module = answer == kOk ? Selected() : nullptr;
    if (answer == kOk && module == nullptr) answer = kNoSuchModule;
    if (answer == kOk && module->faults().Has(sim::Fault::MonitorStartFails)) answer = kModuleFault;
    if (answer == kOk) {
        monitoring_ = true;
        // Remembering the module ties monitoring to it, since the selection can change afterwards.
        // Starting on another module simply moves monitoring there, without a stop in between.
        monitoring_unit_ = *selected_;
    }
    return Finish("MonitorStart", {{"mode", mode}}, answer);
}

int SimCommManager::MonitorStop()
{
    const int answer = Begin();
    // Stopping needs no selected module and also succeeds when nothing is being monitored.
    if (answer == kOk) monitoring_ = false;
    return Finish("MonitorStop", {}, answer);
}

int SimCommManager::ReadMonitorData(MonitorData* data, int mode)
{
    int answer = Begin();
    sim::SimModule* module = answer == kOk ? Selected() : nullptr;
    if (answer == kOk && module == nullptr) answer = kNoSuchModule;
    if (answer == kOk && data == nullptr) answer = kBadArgument;
    // Monitoring must run on the module selected now. After MonitorStart on module 0 and
    // SelectUnit(1), a read answers kNotMonitoring; selecting 0 again makes reads work without a
    // new start, because SelectUnit leaves monitoring alone.
    if (answer == kOk && (!monitoring_ || monitoring_unit_ != *selected_)) answer = kNotMonitoring;
    if (answer == kOk && module->faults().Has(sim::Fault::ReadFails)) answer = kModuleFault;
    if (answer != kOk) return Finish("ReadMonitorData", {{"mode", mode}}, answer);
    // The snapshot is filled locally and then copied out, and the trace takes its values and
    // station span from this local copy, which lives until Finish has returned.
    MonitorData snapshot;
    module->FillSnapshot(snapshot, network_.elapsed());
    std::memcpy(data, &snapshot, sizeof snapshot);
    return Finish("ReadMonitorData", {{"mode", mode}}, answer,
                  {{"hostLinkState", snapshot.hostLinkState},
                   {"remoteMasterState", snapshot.remoteMasterState},
                   {"monitorError", snapshot.monitorError}},
                  std::span<const std::uint16_t>(snapshot.stationState, sim::kMaxStations));
}

int SimCommManager::ExecNetTest(int targetKind, int targetNo, int operation)
{
    int answer = Begin();
    // A named list keeps its values alive until the function ends, so they can still be handed to
    // Finish after the checks.
    const std::initializer_list<TraceValue> arguments{
        {"targetKind", targetKind}, {"targetNo", targetNo}, {"operation", operation}};
    sim::SimModule* module = answer == kOk ? Selected() : nullptr;
    if (answer == kOk && module == nullptr) answer = kNoSuchModule;
    // The bar is tested before the module's fault, so a scenario with both answers kTestBarred.
    if (answer == kOk && network_.test_barred()) answer = kTestBarred;
    if (answer == kOk && module->faults().Has(sim::Fault::ExecFails)) answer = kModuleFault;
    if (answer == kOk) {
        const sim::TestRequest request{static_cast<sim::TargetKind>(targetKind), targetNo,
                                       static_cast<sim::Operation>(operation)};
        // The network has the last word: its answer becomes the call's answer, and anything but
        // kOk is logged as a failure.
        answer = network_.RequestTest(*selected_, request);
    }
    return Finish("ExecNetTest", arguments, answer);
}

int SimCommManager::IsWideGroupRange()
{
    // The result of Begin is ignored on purpose of the answer's form: a yes or no cannot carry
    // kNotConnected, so the network's setting is reported even when disconnected.
    Begin();
    return FinishValue("IsWideGroupRange", network_.wide_group_range() ? 1 : 0);
}

int SimCommManager::IsNetTestBarred()
{
    // This reads the same setting that makes ExecNetTest answer kTestBarred, and like
    // IsWideGroupRange it answers while disconnected.
    Begin();
    return FinishValue("IsNetTestBarred", network_.test_barred() ? 1 : 0);
}

}  // namespace manager
