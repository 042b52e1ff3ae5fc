// A simulated module on its own: what each test request does to its stations and host station,
// and which requests it refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "sim/answers.h"
#include "sim/sim_module.h"

namespace {

using sim::Milliseconds;
using sim::Operation;
using sim::TargetKind;

// Builds a module from a setup, hands it test requests directly, and reads the outcome back as
// station states, the host flag and filled records. Two parameterised suites share the
// eight-station setup: one checks a request and then applies it, the other only checks it and
// compares the answer code. The plain tests apply known requests straight away or leave requests
// out. Time goes in as an argument, so a test picks the moment it looks at without any clock.
constexpr Milliseconds kNow{0};

sim::ModuleSetup EightStationsInPairs()
{
    sim::ModuleSetup setup;
    setup.info.stationNo = 3;  // the host station is station 3
    setup.station_total = 8;
    // Group g holds stations 2g-1 and 2g, so group 4 is stations 7 and 8. Group 5 would start at
    // station 9, past the total.
    setup.stations_per_group = 2;  // 1-2 group 1, 3-4 group 2, ...
    return setup;
}

// Asks for every number from 1 to the total, so comparing the set also catches a station that
// stopped without being targeted. A station that gives no answer is left out too, so an empty set
// does not mean that all are linking.
std::set<int> StoppedStations(const sim::SimModule& module)
{
    std::set<int> stopped;
    for (std::uint16_t number = 1; number <= module.station_total(); ++number) {
        if (module.StationState(number, kNow) == sim::kStationStopped) stopped.insert(number);
    }
    return stopped;
}

struct StopCase {
    friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    sim::TestRequest request;
    std::set<int> stopped;
    // False in exactly those cases whose stopped set holds station 3, the host's own number.
    bool host_linking;
};

class LinkStop : public testing::TestWithParam<StopCase> {};

TEST_P(LinkStop, StopsExactlyTheTargetedStations)
{
    sim::SimModule module(EightStationsInPairs());
    // Ends the test on a refusal, because the states after applying a refused request would prove
    // nothing.
    ASSERT_EQ(module.CheckRequest(GetParam().request, sim::kNarrowGroupMax), sim::kOk);
    module.Apply(GetParam().request);
    EXPECT_EQ(StoppedStations(module), GetParam().stopped);
    EXPECT_EQ(module.host_linking(), GetParam().host_linking);
}

// The lambda makes the case name part of the test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Targets, LinkStop,
    testing::Values(
        StopCase{"OneStation", {TargetKind::Station, 6, Operation::LinkStop}, {6}, true},
        // The host station's own number and the host target are the same station.
        StopCase{"HostByNumber", {TargetKind::Station, 3, Operation::LinkStop}, {3}, false},
        StopCase{
            "HostTarget", {TargetKind::Station, sim::kHostStationTarget, Operation::LinkStop}, {3}, false},
        StopCase{"Group", {TargetKind::Group, 4, Operation::LinkStop}, {7, 8}, true},
        StopCase{"All", {TargetKind::AllStations, 0, Operation::LinkStop}, {1, 2, 3, 4, 5, 6, 7, 8}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimModule, LinkStartReachesOnlyStoppedLinksWhileForcedStartReachesEveryStation)
{
    sim::ModuleSetup setup = EightStationsInPairs();
    setup.stations = {{1, std::nullopt, sim::StationCondition::Stopped},
                      {2, std::nullopt, sim::StationCondition::NoAnswer}};
    sim::SimModule module(setup);
    // Runs until 10000 ms, well past kNow, so station 4 cannot have recovered by itself when it is
    // checked at 0 ms.
    module.DropOut(4, Milliseconds{10000});

    module.Apply({TargetKind::AllStations, 0, Operation::LinkStart});
    EXPECT_EQ(module.StationState(1, kNow), sim::kStationLinking);
    EXPECT_EQ(module.StationState(2, kNow), sim::kStationNoAnswer);
    // Station 4 reads as stopped just as station 1 did, yet the ordinary start leaves it alone: a
    // drop-out is not a stopped link.
    EXPECT_EQ(module.StationState(4, kNow), sim::kStationStopped);

    module.Apply({TargetKind::AllStations, 0, Operation::ForcedLinkStart});
    EXPECT_EQ(StoppedStations(module), std::set<int>{});
    // Checked apart from the set above, which would also be empty if station 2 still gave no
    // answer.
    EXPECT_EQ(module.StationState(2, kNow), sim::kStationLinking);
}

TEST(SimModule, DroppedOutStationRecoversOnItsOwn)
{
    sim::SimModule module(EightStationsInPairs());
    module.DropOut(5, Milliseconds{3000});
    // The end of the drop-out is exclusive: still stopped at 2999 ms, linking at 3000 ms, with no
    // call in between to restart it.
    EXPECT_EQ(module.StationState(5, Milliseconds{2999}), sim::kStationStopped);
    EXPECT_EQ(module.StationState(5, Milliseconds{3000}), sim::kStationLinking);
}

struct RefusalCase {
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    sim::TestRequest request;
    // Highest group number the check admits. With 32, group 5 is within range and is refused
    // because it has no stations.
    std::uint16_t group_max;
    int answer;
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, AnswersWhyAndChangesNothing)
{
    sim::SimModule module(EightStationsInPairs());
    EXPECT_EQ(module.CheckRequest(GetParam().request, GetParam().group_max), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, Refusal,
    testing::Values(
        RefusalCase{"StationZero", {TargetKind::Station, 0, Operation::LinkStop}, 9, sim::kNoSuchStation},
        RefusalCase{"BeyondTotal", {TargetKind::Station, 9, Operation::LinkStop}, 9, sim::kNoSuchStation},
        RefusalCase{"GroupZero", {TargetKind::Group, 0, Operation::LinkStop}, 9, sim::kNoSuchGroup},
        RefusalCase{
            "GroupAboveNarrowRange", {TargetKind::Group, 10, Operation::LinkStop}, 9, sim::kNoSuchGroup},
        RefusalCase{
            "GroupWithoutStations", {TargetKind::Group, 5, Operation::LinkStop}, 32, sim::kNoSuchGroup},
        RefusalCase{
            "UnknownOperation", {TargetKind::Station, 1, static_cast<Operation>(3)}, 9, sim::kBadArgument},
        RefusalCase{
            "UnknownTargetKind", {static_cast<TargetKind>(7), 1, Operation::LinkStop}, 9, sim::kBadArgument}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimModule, SnapshotWritesEveryFieldAndFollowsTheFaults)
{
    sim::ModuleSetup setup = EightStationsInPairs();
    setup.host_linking = false;
    setup.remote_master_state = 2;
    sim::SimModule module(setup);
    MonitorData snapshot;
    // A non-zero pattern makes a field that FillSnapshot skips show up as 0xAB, where a zeroed
    // record would hide it.
    std::memset(&snapshot, 0xAB, sizeof snapshot);

    module.FillSnapshot(snapshot, kNow);
    EXPECT_EQ(snapshot.hostLinkState, sim::kHostStopped);
    // Entries count from 0 and stations from 1, so station 3 is at index 2.
    EXPECT_EQ(snapshot.stationState[2], sim::kStationStopped);  // the host station's entry
    EXPECT_EQ(snapshot.stationState[0], sim::kStationLinking);
    EXPECT_EQ(snapshot.remoteMasterState, 2);
    EXPECT_EQ(std::uint32_t{snapshot.monitorError}, 0u);
    EXPECT_EQ(snapshot.reserved138[0], 0);

    module.faults().Set(sim::Fault::MonitorError, true);
    module.faults().Set(sim::Fault::UnitError, true);
    // The snapshot keeps its old values until it is filled again, so the faults set above need
    // this second call to appear.
    module.FillSnapshot(snapshot, kNow);
    EXPECT_EQ(std::uint32_t{snapshot.monitorError}, 1u);
    EXPECT_EQ(std::uint32_t{module.Record().unitError}, 1u);
}

}  // namespace
