// The simulated network over time, on a virtual clock: test requests take effect after the link
// delay, scheduled events and drop-outs happen in time order, and the same scenario repeats.
#include <gtest/gtest.h>

#include <vector>

#include "sim/answers.h"
#include "sim/sim_network.h"
#include "virtual_time.h"

namespace {

using sim::Milliseconds;
using Kind = sim::ScheduledEvent::Kind;

// Builds networks from scenarios and moves a virtual clock by hand, so minutes of simulated time
// pass without waiting. Each step advances the clock, calls Update to let due work happen, and
// then reads states at the network's elapsed time. The fixture's tests look at exact moments
// around requests and scheduled events, while the drop-out tests sample a whole run once a second
// and compare runs or count changes. The virtual clock is in place before a network is built on
// it.
sim::Scenario OneModule(std::uint16_t stations)
{
    sim::Scenario scenario;
    scenario.link_delay = Milliseconds{1500};
    sim::ModuleSetup module;
    module.station_total = stations;
    module.info.stationNo = 1;
    scenario.modules.push_back(module);
    return scenario;
}

sim::ScheduledEvent At(int ms, Kind kind)
{
    sim::ScheduledEvent event;
    event.at = Milliseconds{ms};
    event.kind = kind;
    return event;
}

class SimNetworkTest : public testing::Test {
protected:
    // Moves on by ms from the present moment, not to an absolute time, so successive calls add up.
    // Update comes before the read because it is what applies waiting tests and due events.
    std::uint16_t StateAfter(sim::SimNetwork& network, int ms, std::uint16_t station)
    {
        time_.Advance(ms);
        network.Update();
        return network.module(0).StationState(station, network.elapsed());
    }

    host_test::VirtualTime time_;
};

TEST_F(SimNetworkTest, TestTakesEffectOnceTheLinkDelayHasPassed)
{
    sim::SimNetwork network(OneModule(16));
    // Starting 200 ms in shows that the delay counts from the request: the stop is due at 200 +
    // 1500 = 1700 ms, so the two checks below fall at 1699 and 1700 ms.
    time_.Advance(200);
    network.Update();
    ASSERT_EQ(network.RequestTest(0, {sim::TargetKind::Station, 5, sim::Operation::LinkStop}), sim::kOk);
    EXPECT_EQ(network.pending_tests(), 1u);
    EXPECT_EQ(StateAfter(network, 1499, 5), sim::kStationLinking);
    EXPECT_EQ(StateAfter(network, 1, 5), sim::kStationStopped);
    EXPECT_EQ(network.pending_tests(), 0u);
}

TEST_F(SimNetworkTest, RefusedRequestIsNotQueued)
{
    sim::SimNetwork network(OneModule(16));
    EXPECT_EQ(network.RequestTest(0, {sim::TargetKind::Station, 17, sim::Operation::LinkStop}),
              sim::kNoSuchStation);
    // Modules are indexed from 0 and the scenario has one, so index 1 names none, although station
    // 1 would be a valid target.
    EXPECT_EQ(network.RequestTest(1, {sim::TargetKind::Station, 1, sim::Operation::LinkStop}),
              sim::kNoSuchModule);
    EXPECT_EQ(network.pending_tests(), 0u);
}

TEST_F(SimNetworkTest, WideGroupRangeAdmitsGroupsUpToThirtyTwo)
{
    sim::Scenario scenario = OneModule(64);
    scenario.modules[0].stations_per_group = 2;  // groups 1 to 32
    sim::SimNetwork network(scenario);
    const sim::TestRequest group_20{sim::TargetKind::Group, 20, sim::Operation::LinkStop};
    // With 64 stations in pairs group 20 exists, so only the narrow range can be the reason for
    // this refusal.
    EXPECT_EQ(network.RequestTest(0, group_20), sim::kNoSuchGroup);
    network.SetWideGroupRange(true);
    EXPECT_EQ(network.RequestTest(0, group_20), sim::kOk);
    // Group 20 covers stations 39 and 40, so this looks at the last station of the group.
    EXPECT_EQ(StateAfter(network, 1500, 40), sim::kStationStopped);
}

TEST_F(SimNetworkTest, EventsApplyInTimeOrderEvenWhenTheUpdateComesLate)
{
    sim::Scenario scenario = OneModule(8);
    sim::ScheduledEvent stop = At(1000, Kind::StationCondition);
    stop.station = 4;
    stop.condition = sim::StationCondition::Stopped;
    sim::ScheduledEvent restart = At(2000, Kind::StationCondition);
    // The condition stays at its default, which has to mean linking for the last state check below
    // to hold.
    restart.station = 4;
    sim::ScheduledEvent fault_on = At(1500, Kind::FaultOn);
    sim::ScheduledEvent fault_off = At(2500, Kind::FaultOff);
    sim::ScheduledEvent standby = At(3000, Kind::RemoteMaster);
    standby.code = 1;
    scenario.events = {standby, restart, fault_off, stop, fault_on};  // out of order on purpose
    sim::SimNetwork network(scenario);

    // At 1200 ms the stop of 1000 ms has happened and the fault of 1500 ms has not.
    EXPECT_EQ(StateAfter(network, 1200, 4), sim::kStationStopped);
    EXPECT_FALSE(network.module(0).faults().Has(sim::Fault::ReadFails));
    // At 1600 ms the fault is on, and the restart of 2000 ms is still to come.
    EXPECT_EQ(StateAfter(network, 400, 4), sim::kStationStopped);
    EXPECT_TRUE(network.module(0).faults().Has(sim::Fault::ReadFails));
    // Jumps to 6600 ms, so a single Update has to catch up on the restart, the end of the fault
    // and the remote master change.
    EXPECT_EQ(StateAfter(network, 5000, 4), sim::kStationLinking);
    EXPECT_FALSE(network.module(0).faults().Has(sim::Fault::ReadFails));
    EXPECT_EQ(network.module(0).remote_master_state(), 1);
}

// The station states of a module, sampled once a second.
std::vector<std::vector<std::uint16_t>> SampleStations(const sim::Scenario& scenario, int seconds)
{
    // A clock and a network of its own for each call, so two runs in one comparison share no
    // state.
    host_test::VirtualTime time;
    sim::SimNetwork network(scenario);
    std::vector<std::vector<std::uint16_t>> samples;
    for (int second = 0; second < seconds; ++second) {
        time.Advance(1000);
        network.Update();
        // The reference holds for this round only, since the next emplace_back may move the rows.
        std::vector<std::uint16_t>& sample = samples.emplace_back();
        // Reads a fixed 32 stations, so the scenario needs at least that many. Station n lands at
        // index n-1.
        for (std::uint16_t station = 1; station <= 32; ++station) {
            sample.push_back(network.module(0).StationState(station, network.elapsed()));
        }
    }
    return samples;
}

sim::Scenario WithDropouts(std::uint64_t seed)
{
    sim::Scenario scenario = OneModule(32);
    scenario.seed = seed;
    scenario.modules[0].dropouts =
        sim::DropoutBehaviour{Milliseconds{4000}, Milliseconds{2000}, Milliseconds{5000}};
    return scenario;
}

TEST(SimNetworkDropouts, RepeatForTheSameSeedAndDifferForAnother)
{
    const auto first = SampleStations(WithDropouts(11), 120);
    EXPECT_EQ(first, SampleStations(WithDropouts(11), 120));
    // Both seeds are fixed and a seed repeats its run, so this result does not vary by chance.
    EXPECT_NE(first, SampleStations(WithDropouts(12), 120));
}

TEST(SimNetworkDropouts, StationsDropOutAndRecoverButTheHostStationStays)
{
    const auto samples = SampleStations(WithDropouts(3), 120);
    int drops = 0;
    int recoveries = 0;
    // Starts at 1 because each sample is compared with the one before it.
    for (std::size_t second = 1; second < samples.size(); ++second) {
        EXPECT_EQ(samples[second][0], sim::kStationLinking) << "the host station, at second " << second;
        for (std::size_t station = 0; station < 32; ++station) {
            drops += samples[second - 1][station] == sim::kStationLinking &&
                     samples[second][station] == sim::kStationStopped;
            recoveries += samples[second - 1][station] == sim::kStationStopped &&
                          samples[second][station] == sim::kStationLinking;
        }
    }
    // About one drop-out every 4 s, each over within 5 s.
    EXPECT_GE(drops, 15);
    // 120 s at one drop-out every 4 s gives about 30, and the bounds allow half as many more or
    // fewer.
    EXPECT_LE(drops, 45);
    // Drop-outs near the end may still be running at the last sample, so up to two may lack a
    // recovery.
    EXPECT_GE(recoveries, drops - 2);
}

}  // namespace
