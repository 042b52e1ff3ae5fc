/*
 * Passes each operation the dialog uses, as a lambda that calls the fake, to Filling when the
 * result goes into a caller's record, or to Valued when it is the return value alone. Both count
 * the call through IsSpoiled and run the lambda through Answer, which adds the delays, the nested
 * loop and the throw. Failing and out-of-range answers are put in afterwards, so the fake has by
 * then handled the call as usual.
 */
#include "faulty_host.h"

#include <climits>
#include <cstring>

#include <platform/message_box.h>

namespace nettest_test {

// Holds one fault at a time, and a new one replaces the last. Counts run from construction: after
// two calls of an operation, occurrence 3 spoils the next.
void FaultyHost::Spoil(const std::string& operation, int occurrence, HostFaultKind kind)
{
    operation_ = operation;
    occurrence_ = occurrence;
    kind_ = kind;
}

bool FaultyHost::IsSpoiled(const char* operation)
{
    // The increment comes first so that calls of other operations are counted too.
    const bool spoiled = ++seen_[operation] == occurrence_ && operation_ == operation;
    spoiled_ = spoiled_ || spoiled;
    return spoiled;
}

template <typename Forward>
auto FaultyHost::Answer(bool spoiled, Forward forward)
{
    if (spoiled && kind_ == HostFaultKind::NestedLoop) {
        AfxMessageBox(kHostBusyMessage, MB_OK);
    }
    const auto answer = forward();
    // Without a take_long, a Slow fault passes as an ordinary call.
    if (spoiled && kind_ == HostFaultKind::Slow && take_long) {
        take_long();
    }
    // Thrown after forwarding, so the caller's record may already be filled.
    if (spoiled && kind_ == HostFaultKind::Throws) {
        throw HostFault(operation_ + " failed in the host");
    }
    return answer;
}

template <typename Record, typename Forward>
int FaultyHost::Filling(const char* operation, Record* out, Forward forward)
{
    const bool spoiled = IsSpoiled(operation);
    if (spoiled && kind_ == HostFaultKind::Fails) {
        // The fake writes here instead, using up its scripted answer while the caller's record
        // stays untouched.
        Record scratch{};
        Answer(spoiled, [&] { return forward(&scratch); });
        return 1;
    }
    const int result = Answer(spoiled, [&] { return forward(out); });
    if (spoiled && kind_ == HostFaultKind::OutOfRange && out != nullptr) {
        // A 16-bit total becomes 65535, whatever result the fake gave.
        std::memset(static_cast<void*>(out), 0xFF, sizeof(Record));
        return 0;
    }
    return result;
}

template <typename Value, typename Forward>
Value FaultyHost::Valued(const char* operation, Value failure, Value out_of_range, Forward forward)
{
    const bool spoiled = IsSpoiled(operation);
    // Runs even when its answer is replaced: a SelectUnit that is made to fail still moves the
    // fake's selection.
    const Value answer = Answer(spoiled, forward);
    if (spoiled && kind_ == HostFaultKind::Fails) {
        return failure;
    }
    if (spoiled && kind_ == HostFaultKind::OutOfRange) {
        return out_of_range;
    }
    return answer;
}

int FaultyHost::GetUnitNetInfo(UnitNetInfo* info)
{
    return Filling("GetUnitNetInfo", info, [this](UnitNetInfo* to) { return inner_.GetUnitNetInfo(to); });
}

std::uint16_t FaultyHost::GetUnitCount()
{
    return Valued<std::uint16_t>("GetUnitCount", 0, 0xFFFF, [this] { return inner_.GetUnitCount(); });
}

int FaultyHost::SelectUnit(std::uint16_t unit)
{
    return Valued("SelectUnit", 1, INT_MIN, [&] { return inner_.SelectUnit(unit); });
}

int FaultyHost::MonitorStart(int mode)
{
    return Valued("MonitorStart", 1, INT_MIN, [&] { return inner_.MonitorStart(mode); });
}

int FaultyHost::MonitorStop()
{
    return Valued("MonitorStop", 1, INT_MIN, [this] { return inner_.MonitorStop(); });
}

int FaultyHost::ReadMonitorData(MonitorData* data, int mode)
{
    return Filling("ReadMonitorData", data,
                   [&](MonitorData* to) { return inner_.ReadMonitorData(to, mode); });
}

int FaultyHost::GetTotalStations(std::uint16_t* total, int mode)
{
    return Filling("GetTotalStations", total,
                   [&](std::uint16_t* to) { return inner_.GetTotalStations(to, mode); });
}

int FaultyHost::ExecNetTest(int targetKind, int targetNo, int operation)
{
    return Valued("ExecNetTest", 1, INT_MIN,
                  [&] { return inner_.ExecNetTest(targetKind, targetNo, operation); });
}

int FaultyHost::GetUnitUsable(std::uint16_t* usable)
{
    return Filling("GetUnitUsable", usable, [this](std::uint16_t* to) { return inner_.GetUnitUsable(to); });
}

int FaultyHost::IsWideGroupRange()
{
    return Valued("IsWideGroupRange", -1, INT_MIN, [this] { return inner_.IsWideGroupRange(); });
}

int FaultyHost::IsNetTestBarred()
{
    return Valued("IsNetTestBarred", -1, INT_MIN, [this] { return inner_.IsNetTestBarred(); });
}

}  // namespace nettest_test
