// One simulated network module: its record, its usability and faults, its station total, and the
// link state of its host station and of each of its stations.
//
// A station reports "no answer" while it does not answer, else "stopped" while its link is
// stopped or it has dropped out, else "linking". A link stop stops a link; a link start restarts
// a stopped link but cannot reach a station that has dropped out or does not answer; a forced link
// start brings every targeted station back. The host station is the station whose number the
// record gives; its link state and its station entry move together.
//
// Times are the network's elapsed time. Nothing here allocates after construction.
#pragma once

#include <array>
#include <cstdint>

#include <nettest/records.h>

#include "sim/scenario.h"
#include "sim/seeded_generator.h"
#include "sim/test_request.h"

namespace sim {

class SimModule {
public:
    explicit SimModule(const ModuleSetup& setup);

    // The record as GetUnitNetInfo answers it: the scenario's, with unitError set while the
    // UnitError fault is active.
    UnitNetInfo Record() const;
    // One monitoring snapshot; every byte is written.
    void FillSnapshot(MonitorData& out, Milliseconds now) const;

    bool usable() const { return usable_; }
    void SetUsable(bool usable) { usable_ = usable; }
    std::uint16_t station_total() const { return station_total_; }
    FaultSet& faults() { return faults_; }
    const FaultSet& faults() const { return faults_; }
    std::uint16_t remote_master_state() const { return remote_master_state_; }
    void SetRemoteMasterState(std::uint16_t state) { remote_master_state_ = state; }
    bool host_linking() const { return !host_stopped_; }
    void SetHostLinking(bool linking);

    // The code a snapshot reports for station `number` (1 to 64); stations beyond the total
    // report "stopped".
    std::uint16_t StationState(std::uint16_t number, Milliseconds now) const;
    std::uint16_t StationGroup(std::uint16_t number) const;

    // kOk when the module can carry out the request; else why not. `group_max` is 9 or 32.
    int CheckRequest(const TestRequest& request, std::uint16_t group_max) const;
    // Carries out a request that CheckRequest accepted.
    void Apply(const TestRequest& request);

    void SetCondition(std::uint16_t number, StationCondition condition);
    void DropOut(std::uint16_t number, Milliseconds until);
    // A station that may drop out now (linking, not the host station), picked by `generator`;
    // 0 when there is none.
    std::uint16_t PickDropoutCandidate(SeededGenerator& generator, Milliseconds now) const;

private:
    struct Station {
        std::uint16_t group = 0;
        bool stopped = false;
        bool no_answer = false;
        Milliseconds down_until{0};
    };

    bool IsStation(std::uint16_t number) const { return number >= 1 && number <= station_total_; }
    bool IsHostStation(std::uint16_t number) const { return number == info_.stationNo; }
    bool HasGroupMember(int group) const;
    void ApplyToStation(std::uint16_t number, Operation operation);
    void ApplyToHost(Operation operation);
    Station& At(std::uint16_t number) { return stations_[number - 1u]; }
    const Station& At(std::uint16_t number) const { return stations_[number - 1u]; }

    UnitNetInfo info_;
    bool usable_;
    std::uint16_t station_total_;
    bool host_stopped_;
    std::uint16_t remote_master_state_;
    FaultSet faults_;
    std::array<Station, kMaxStations> stations_{};
};

}  // namespace sim
