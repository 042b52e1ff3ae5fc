/*
 * Keeps the link state of one simulated module: a table of stations numbered from 1, each with a
 * group, a stopped flag, a no-answer flag and a time until which it is down. A test request is
 * judged by CheckRequest and changes state only in Apply, while scenario changes enter through
 * SetCondition, DropOut and SetHostLinking. StationState reduces the flags to one code for a given
 * time, and both FillSnapshot and PickDropoutCandidate rely on it. The host flag and the stopped
 * flag of the host's own station are written together.
 */
#include "sim/sim_module.h"

#include <algorithm>
#include <cstring>

#include "sim/answers.h"

namespace sim {
namespace {

std::uint16_t RuleGroup(std::uint16_t number, std::uint16_t stations_per_group)
{
    if (stations_per_group == 0) return 0;
    // Groups count from 1: with 4 stations per group, station 4 gives 3 / 4 + 1 = 1 and station 5
    // gives 4 / 4 + 1 = 2.
    return static_cast<std::uint16_t>((number - 1) / stations_per_group + 1);
}

}  // namespace

SimModule::SimModule(const ModuleSetup& setup)
    : info_(setup.info),
      usable_(setup.usable),
      station_total_(std::min(setup.station_total, kMaxStations)),
      host_stopped_(!setup.host_linking),
      remote_master_state_(setup.remote_master_state),
      faults_(setup.faults)
{
    // The rule fills the whole table first, so that a group given for a single station below
    // overrides it.
    for (std::uint16_t number = 1; number <= kMaxStations; ++number) {
        At(number).group = RuleGroup(number, setup.stations_per_group);
    }
    for (const StationSetup& station : setup.stations) {
        if (station.number < 1 || station.number > kMaxStations) continue;
        if (station.group) At(station.number).group = *station.group;
        SetCondition(station.number, station.condition);
    }
    // Runs after the loop because SetCondition may have changed the host flag.
    if (IsStation(info_.stationNo)) At(info_.stationNo).stopped = host_stopped_;
}

UnitNetInfo SimModule::Record() const
{
    // The fault marks a copy, so switching it off later brings back the configured record.
    UnitNetInfo record = info_;
    if (faults_.Has(Fault::UnitError)) record.unitError = 1;
    return record;
}

void SimModule::FillSnapshot(MonitorData& out, Milliseconds now) const
{
    std::memset(&out, 0, sizeof out);
    out.hostLinkState = host_stopped_ ? kHostStopped : kHostLinking;
    for (std::uint16_t number = 1; number <= kMaxStations; ++number) {
        // Station 1 lands in element 0. Numbers that are not stations of this network read as
        // stopped.
        out.stationState[number - 1u] = StationState(number, now);
    }
    out.remoteMasterState = remote_master_state_;
    out.monitorError = faults_.Has(Fault::MonitorError) ? 1 : 0;
}

void SimModule::SetHostLinking(bool linking)
{
    host_stopped_ = !linking;
    if (IsStation(info_.stationNo)) At(info_.stationNo).stopped = host_stopped_;
}

std::uint16_t SimModule::StationState(std::uint16_t number, Milliseconds now) const
{
    if (!IsStation(number)) return kStationStopped;
    const Station& station = At(number);
    // No answer outranks stopped. A drop-out ends exactly at down_until, so a station down until
    // 500 links again at 500.
    if (station.no_answer) return kStationNoAnswer;
    if (station.stopped || now < station.down_until) return kStationStopped;
    return kStationLinking;
}

std::uint16_t SimModule::StationGroup(std::uint16_t number) const
{
    return number >= 1 && number <= kMaxStations ? At(number).group : 0;
}

bool SimModule::HasGroupMember(int group) const
{
    for (std::uint16_t number = 1; number <= station_total_; ++number) {
        if (At(number).group == group) return true;
    }
    return false;
}

int SimModule::CheckRequest(const TestRequest& request, std::uint16_t group_max) const
{
    switch (request.operation) {
        case Operation::LinkStart:
        case Operation::LinkStop:
        case Operation::ForcedLinkStart:
            break;
        default:
            return kBadArgument;
    }
    switch (request.kind) {
        case TargetKind::AllStations:
            return kOk;
        case TargetKind::Station:
            if (request.number == kHostStationTarget) return kOk;
            if (request.number < 1 || request.number > station_total_) return kNoSuchStation;
            return kOk;
        case TargetKind::Group:
            if (request.number < 1 || request.number > group_max) return kNoSuchGroup;
            // A group number within range is still refused when no station belongs to it.
            return HasGroupMember(request.number) ? kOk : kNoSuchGroup;
    }
    return kBadArgument;
}

// Expects a request that CheckRequest has accepted, since it reports no errors and narrows the
// station number to 16 bits.
void SimModule::Apply(const TestRequest& request)
{
    switch (request.kind) {
        case TargetKind::AllStations:
            ApplyToHost(request.operation);
            for (std::uint16_t number = 1; number <= station_total_; ++number) {
                ApplyToStation(number, request.operation);
            }
            break;
        case TargetKind::Station:
            if (request.number == kHostStationTarget) {
                ApplyToHost(request.operation);
            } else {
                ApplyToStation(static_cast<std::uint16_t>(request.number), request.operation);
            }
            break;
        case TargetKind::Group:
            for (std::uint16_t number = 1; number <= station_total_; ++number) {
                if (At(number).group == request.number) ApplyToStation(number, request.operation);
            }
            break;
    }
}

void SimModule::ApplyToStation(std::uint16_t number, Operation operation)
{
    if (!IsStation(number)) return;
    if (IsHostStation(number)) host_stopped_ = operation == Operation::LinkStop;
    Station& station = At(number);
    station.stopped = operation == Operation::LinkStop;
    // Only a forced start ends a no-answer state or a running drop-out. After a plain start at
    // 300, a station down until 500 still reads as stopped until then.
    if (operation == Operation::ForcedLinkStart) {
        station.no_answer = false;
        station.down_until = Milliseconds{0};
    }
}

void SimModule::ApplyToHost(Operation operation)
{
    host_stopped_ = operation == Operation::LinkStop;
    ApplyToStation(info_.stationNo, operation);
}

void SimModule::SetCondition(std::uint16_t number, StationCondition condition)
{
    if (number < 1 || number > kMaxStations) return;
    Station& station = At(number);
    station.stopped = condition == StationCondition::Stopped;
    station.no_answer = condition == StationCondition::NoAnswer;
    station.down_until = Milliseconds{0};
    if (IsStation(number) && IsHostStation(number)) host_stopped_ = station.stopped;
}

void SimModule::DropOut(std::uint16_t number, Milliseconds until)
{
    if (number < 1 || number > kMaxStations) return;
    // Overlapping drop-outs keep the later end: one until 800 followed by one until 500 leaves
    // 800.
    At(number).down_until = std::max(At(number).down_until, until);
}

// Counts the linking stations other than the host, draws an index and walks to it. With candidates
// 2, 4 and 5 and a draw of 1, station 2 uses up the 1 and station 4 is returned. Zero means there
// was no candidate.
std::uint16_t SimModule::PickDropoutCandidate(SeededGenerator& generator, Milliseconds now) const
{
    auto is_candidate = [&](std::uint16_t number) {
        return !IsHostStation(number) && StationState(number, now) == kStationLinking;
    };
    std::int64_t candidates = 0;
    for (std::uint16_t number = 1; number <= station_total_; ++number) candidates += is_candidate(number);
    if (candidates == 0) return 0;
    std::int64_t pick = generator.Between(0, candidates - 1);
    for (std::uint16_t number = 1; number <= station_total_; ++number) {
        if (is_candidate(number) && pick-- == 0) return number;
    }
    return 0;
}

}  // namespace sim
