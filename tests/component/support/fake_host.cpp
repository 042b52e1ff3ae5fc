// The fake applies the module-less operations to the module last selected, as a real host does,
// so that a dialog that forgets to select shows up as wrong data or a failure.
#include "fake_host.h"

#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

#include <platform/module_state.h>

namespace nettest_test {

namespace {

// Builds the text that the tests compare. With (1, 255, 0) the fold runs left to right and `first`
// holds back the leading comma, giving "(1,255,0)"; with no arguments the name stands bare,
// without parentheses.
template <typename... Args>
std::string CallText(const char* operation, Args... args)
{
    std::string text = operation;
    if constexpr (sizeof...(args) > 0) {
        text += '(';
        bool first = true;
        ((text += (first ? "" : ","), text += std::to_string(args), first = false), ...);
        text += ')';
    }
    return text;
}

// Each call uses up one queued answer, and `otherwise` serves from then on: with {1, 1} queued and
// 0 as the plain value, successive calls give 1, 1, 0, 0.
template <typename T>
T Next(std::deque<T>& queue, const T& otherwise)
{
    if (queue.empty()) {
        return otherwise;
    }
    T value = queue.front();
    queue.pop_front();
    return value;
}

}  // namespace

UnitNetInfo OrdinaryRecord()
{
    UnitNetInfo record{};
    record.netKind = 2;
    record.netTopology = 1;
    record.stationType = 1;
    record.networkNo = 7;
    record.groupNo = 3;
    record.stationNo = 12;
    return record;
}

MonitorData Snapshot(std::uint16_t state)
{
    MonitorData data{};
    data.hostLinkState = 1;
    std::fill(std::begin(data.stationState), std::end(data.stationState), state);
    return data;
}

// A second script for the same operation replaces the first, but its count in seen_ carries on.
void FakeHost::ThrowOn(const std::string& operation, int occurrence)
{
    throw_at_[operation] = occurrence;
}

std::vector<std::string> FakeHost::Take()
{
    // taken_ marks how far earlier Takes have read; `calls` itself keeps its history, so Count
    // still finds entries already taken.
    std::vector<std::string> recent(calls.begin() + static_cast<std::ptrdiff_t>(taken_), calls.end());
    taken_ = calls.size();
    return recent;
}

// Matches the whole text, arguments included: "SelectUnit" does not count a recorded
// "SelectUnit(1)".
int FakeHost::Count(const std::string& call) const
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// The call is recorded first, so one that throws still shows in `calls`. The hook runs before the
// operation looks up its answer, so it can change the script for the very call it sees.
void FakeHost::Enter(const std::string& operation, const std::string& call)
{
    calls.push_back(call);
    if (required_resource_handle != nullptr) {
        EXPECT_EQ(AfxGetModuleState()->m_hCurrentResourceHandle, required_resource_handle)
            << call << " was made outside the component's resource context";
    }
    if (on_call) {
        on_call(call);
    }
    const auto scripted = throw_at_.find(operation);
    // The count advances only while the operation has a script. If three calls were made before
    // ThrowOn(operation, 2), the fifth call overall throws.
    if (scripted != throw_at_.end() && ++seen_[operation] == scripted->second) {
        throw HostFault(operation + " failed in the host");
    }
}

FakeHost::Module* FakeHost::Selected(const char* operation)
{
    // A module must have a slot and also be reported: with unit_count 1, selecting module 1 fails
    // here although its slot exists. The initial 0xFFFF fails as well.
    if (selected_ >= modules.size() || selected_ >= unit_count) {
        ADD_FAILURE() << operation << " with no reported module selected (" << selected_ << ")";
        return nullptr;
    }
    return &modules[selected_];
}

// Bypasses Enter, so neither the hook, the resource check nor a scripted throw applies.
int FakeHost::Unexpected(const char* operation)
{
    calls.push_back(operation);
    ADD_FAILURE() << "the dialog called " << operation << ", which it never uses";
    return 0;
}

int FakeHost::GetUnitNetInfo(UnitNetInfo* info)
{
    Enter("GetUnitNetInfo", "GetUnitNetInfo");
    // With no valid selection the record stays untouched and the answer is still 0; the test
    // failure comes from Selected.
    if (Module* module = Selected("GetUnitNetInfo")) {
        *info = module->record;
    }
    return 0;
}

std::uint16_t FakeHost::GetUnitCount()
{
    Enter("GetUnitCount", "GetUnitCount");
    return unit_count;
}

int FakeHost::SelectUnit(std::uint16_t unit)
{
    Enter("SelectUnit", CallText("SelectUnit", unit));
    // The selection moves even when the module's select_result reports an error, but not when
    // Enter throws. Units without a slot, from 4 up, answer 1.
    selected_ = unit;
    return unit < modules.size() ? modules[unit].select_result : 1;
}

int FakeHost::MonitorStart(int mode)
{
    Enter("MonitorStart", CallText("MonitorStart", mode));
    return Next(monitor_start_results, 0);
}

int FakeHost::MonitorStop()
{
    Enter("MonitorStop", "MonitorStop");
    return 0;
}

int FakeHost::ReadMonitorData(MonitorData* data, int mode)
{
    Enter("ReadMonitorData", CallText("ReadMonitorData", mode));
    const Read read = Next(reads, steady_read);
    // A failed read leaves the caller's data as it was.
    if (read.result == 0) {
        *data = read.data;
    }
    return read.result;
}

int FakeHost::GetTotalStations(std::uint16_t* total, int mode)
{
    Enter("GetTotalStations", CallText("GetTotalStations", mode));
    Module* module = Selected("GetTotalStations");
    if (module == nullptr) {
        return 1;
    }
    if (module->total_result == 0) {
        *total = module->total;
    }
    return module->total_result;
}

int FakeHost::ExecNetTest(int targetKind, int targetNo, int operation)
{
    Enter("ExecNetTest", CallText("ExecNetTest", targetKind, targetNo, operation));
    return exec_result;
}

int FakeHost::GetUnitUsable(std::uint16_t* usable)
{
    Enter("GetUnitUsable", "GetUnitUsable");
    Module* module = Selected("GetUnitUsable");
    if (module == nullptr) {
        return 1;
    }
    if (module->usable_result == 0) {
        *usable = module->usable;
    }
    return module->usable_result;
}

int FakeHost::IsWideGroupRange()
{
    Enter("IsWideGroupRange", "IsWideGroupRange");
    return wide_group_range;
}

int FakeHost::IsNetTestBarred()
{
    Enter("IsNetTestBarred", "IsNetTestBarred");
    return Next(barred_answers, barred);
}

}  // namespace nettest_test
