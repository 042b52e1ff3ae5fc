// A scenario: everything a simulated network starts from and everything that will happen to it on
// its own. It is plain data; a scenario file (scenario_reader.h) or a test fills it, and a
// SimNetwork runs it. Times are counted from the moment the network is made.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nettest/records.h>

#include "sim/faults.h"

namespace sim {

using Milliseconds = std::chrono::milliseconds;

// What a station reports when nothing else acts on it.
enum class StationCondition : std::uint8_t {
    Linking,   // the link runs
    Stopped,   // the link is stopped, as by a link stop; a link start restarts it
    NoAnswer,  // the station does not answer; only a forced link start brings it back
};

struct StationSetup {
    std::uint16_t number = 1;  // 1 to 64
    std::optional<std::uint16_t> group;
    StationCondition condition = StationCondition::Linking;
};

// Stations of a module drop out now and then on their own and come back after a while. The
// moments and the stations come from a generator seeded by the scenario, so a run repeats.
struct DropoutBehaviour {
    Milliseconds mean_interval{20000};
    Milliseconds min_down{2000};
    Milliseconds max_down{8000};
};

struct ModuleSetup {
    UnitNetInfo info{};  // the record exactly as GetUnitNetInfo answers it (unitError aside: see faults)
    bool usable = true;
    std::uint16_t station_total = 0;  // 0 to 64
    bool host_linking = true;
    std::uint16_t remote_master_state = 0;
    std::uint16_t stations_per_group = 0;  // 0: stations belong to no group; n: 1..n group 1, ...
    std::vector<StationSetup> stations;    // the stations that differ from the rule above
    std::optional<DropoutBehaviour> dropouts;
    FaultSet faults;  // active from the start
};

// Something that happens at a given time.
struct ScheduledEvent {
    enum class Kind : std::uint8_t {
        StationCondition,  // `station` takes `condition`
        StationDropout,    // `station` drops out for `duration`
        HostLink,          // the host station's link runs (`linking`) or stops
        RemoteMaster,      // the remote master state becomes `code`
        FaultOn,
        FaultOff,
        Usable,  // the module becomes usable (`linking` true) or not
    };
    Milliseconds at{0};
    std::size_t module = 0;  // index, 0 to 3
    Kind kind = Kind::StationCondition;
    std::uint16_t station = 0;
    StationCondition condition = StationCondition::Linking;
    Milliseconds duration{0};
    bool linking = true;
    std::uint16_t code = 0;
    Fault fault = Fault::ReadFails;
};

struct Scenario {
    std::string name;
    bool wide_group_range = false;     // group numbers 1 to 32 instead of 1 to 9
    bool test_barred = false;          // bars the test; the dialog only asks with the wide range
    Milliseconds link_delay{1500};     // from a test request to its effect on the stations
    std::uint64_t seed = 1;            // the drop-out generator's seed
    std::vector<ModuleSetup> modules;  // 0 to 4
    std::vector<ScheduledEvent> events;
};

}  // namespace sim
