// The communication manager over a simulated network, called as the dialog calls it: the start-up
// enumeration, monitoring, tests taking effect, the scenario's faults, refusals of bad calls, and
// the operations the dialog never calls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "manager/sim_comm_manager.h"
#include "sim/answers.h"
#include "virtual_time.h"

namespace {

using manager::SimCommManager;
using testing::ElementsAre;

// Calls the manager directly on a network of two modules, a usable one with 16 stations and an
// unusable one with 8, and checks both the answers and what is written through the pointers. The
// fixture builds clock, network and manager anew for each test, so no selection, monitoring or log
// entry carries over. Calls about a module act on the one chosen with SelectUnit, and snapshots
// also need MonitorStart. Effects that take time appear when the test advances the virtual clock,
// while faults and the test bar are switched on the network behind the manager's back.
sim::Scenario TwoModules()
{
    sim::Scenario scenario;
    scenario.link_delay = sim::Milliseconds{1000};
    sim::ModuleSetup loop;
    loop.info.netKind = 2;
    loop.info.stationType = 5;
    loop.info.stationNo = 1;
    loop.info.networkNo = 7;
    loop.station_total = 16;
    loop.remote_master_state = 1;
    loop.stations_per_group = 4;
    sim::ModuleSetup bus;
    bus.info.netKind = 1;
    bus.usable = false;
    bus.station_total = 8;
    scenario.modules = {loop, bus};
    return scenario;
}

class ManagerTest : public testing::Test {
protected:
    ManagerTest() : network_(TwoModules()), manager_(network_) {}

    // Reads the selected module's monitor data, which needs SelectUnit and MonitorStart first. The
    // check is an EXPECT because the ASSERT macros return without a value and so cannot stand in a
    // function that returns one.
    MonitorData Snapshot()
    {
        MonitorData data;
        EXPECT_EQ(manager_.ReadMonitorData(&data, 0), sim::kOk);
        return data;
    }

    // Members are built in the order of declaration: the clock comes first, and the manager comes
    // after the network because its constructor takes it.
    host_test::VirtualTime time_;
    sim::SimNetwork network_;
    SimCommManager manager_;
};

TEST_F(ManagerTest, AnswersTheStartUpEnumerationForTheSelectedModule)
{
    // These two questions are about the network as a whole and are answered before a module is
    // selected.
    EXPECT_EQ(manager_.IsWideGroupRange(), 0);
    ASSERT_EQ(manager_.GetUnitCount(), 2);
    // Starts at 7, a value the call is not expected to give, so an entry that was left unwritten
    // would show up.
    std::uint16_t usable[2] = {7, 7};
    UnitNetInfo info[2];
    // Filled with a non-zero pattern, so that a zero in a reserved field later proves that the
    // call wrote it.
    std::memset(info, 0xEE, sizeof info);
    for (std::uint16_t unit = 0; unit < 2; ++unit) {
        ASSERT_EQ(manager_.SelectUnit(unit), sim::kOk);
        EXPECT_EQ(manager_.GetUnitUsable(&usable[unit]), sim::kOk);
        EXPECT_EQ(manager_.GetUnitNetInfo(&info[unit]), sim::kOk);
    }
    EXPECT_THAT(usable, ElementsAre(1, 0));
    EXPECT_EQ(info[0].netKind, 2);
    EXPECT_EQ(info[0].networkNo, 7);
    EXPECT_EQ(info[1].netKind, 1);
    EXPECT_EQ(info[0].reserved22[0], 0) << "the whole record is written";

    std::uint16_t total = 0;
    EXPECT_EQ(manager_.SelectUnit(0), sim::kOk);
    EXPECT_EQ(manager_.GetTotalStations(&total, 0), sim::kOk);
    EXPECT_EQ(total, 16);
    // Modules count from 0, so with two of them 2 is the first number that is refused.
    EXPECT_EQ(manager_.SelectUnit(2), sim::kNoSuchModule);
    EXPECT_EQ(manager_.GetSelectedUnit(), 0) << "a refused selection keeps the last one";
}

TEST_F(ManagerTest, MonitoringReadsOnlyBetweenStartAndStop)
{
    MonitorData data;
    ASSERT_EQ(manager_.SelectUnit(0), sim::kOk);
    // A selection alone is not enough to read; the same call is accepted once MonitorStart has
    // run.
    EXPECT_EQ(manager_.ReadMonitorData(&data, 0), sim::kNotMonitoring);
    ASSERT_EQ(manager_.MonitorStart(20), sim::kOk);
    EXPECT_EQ(Snapshot().remoteMasterState, 1);
    EXPECT_EQ(manager_.SelectUnit(1), sim::kOk);
    EXPECT_EQ(manager_.ReadMonitorData(&data, 0), sim::kNotMonitoring) << "monitoring runs on module 0";
    EXPECT_EQ(manager_.SelectUnit(0), sim::kOk);
    // Module 0 had to be selected again before the stop, since that is where monitoring was
    // started.
    EXPECT_EQ(manager_.MonitorStop(), sim::kOk);
    EXPECT_EQ(manager_.ReadMonitorData(&data, 0), sim::kNotMonitoring);
}

TEST_F(ManagerTest, StationLinkStopShowsInTheSnapshotAfterTheDelay)
{
    ASSERT_EQ(manager_.SelectUnit(0), sim::kOk);
    ASSERT_EQ(manager_.MonitorStart(20), sim::kOk);
    // Kind 1 addresses one station. The answer comes at once, but the station changes state when
    // the link delay of 1000 ms is over.
    ASSERT_EQ(manager_.ExecNetTest(1, 5, 1), sim::kOk);
    // Station numbers start at 1 and the array at 0, so station 5 is read at index 4.
    EXPECT_EQ(Snapshot().stationState[4], sim::kStationLinking);
    time_.Advance(1000);
    EXPECT_EQ(Snapshot().stationState[4], sim::kStationStopped);

    ASSERT_EQ(manager_.ExecNetTest(2, 1, 1), sim::kOk);  // group 1: stations 1 to 4, the host included
    time_.Advance(1000);
    const MonitorData data = Snapshot();
    // The host is station 1 and so belongs to group 1; stopping the group also stops the module's
    // own link.
    EXPECT_EQ(data.hostLinkState, sim::kHostStopped);
    // Stations 1 to 4 were stopped through the group and station 5 by the earlier test. The sixth
    // value shows that the group ended at its fourth station.
    EXPECT_THAT(std::vector<int>(data.stationState, data.stationState + 6), ElementsAre(1, 1, 1, 1, 1, 0));
}

// Pairs a fault with the call it must break. The call is a function object because the operations
// take different arguments. GoogleTest finds PrintTo through the type and prints the name instead
// of raw bytes.
struct FaultCase {
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    sim::Fault fault;
    std::function<int(SimCommManager&)> call;
};

// Adds the parameter through WithParamInterface, because ManagerTest already derives from
// testing::Test and TestWithParam would bring in that base a second time.
class ManagerFault : public ManagerTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(ManagerFault, MakesItsCallFail)
{
    ASSERT_EQ(manager_.SelectUnit(0), sim::kOk);
    // The read case needs running monitoring. The other cases work with it too, even the one that
    // starts monitoring a second time.
    ASSERT_EQ(manager_.MonitorStart(20), sim::kOk);
    // The same call must succeed first; otherwise the failure below could have a cause other than
    // the fault.
    EXPECT_EQ(GetParam().call(manager_), sim::kOk);
    network_.module(0).faults().Set(GetParam().fault, true);
    EXPECT_EQ(GetParam().call(manager_), sim::kModuleFault);
    // The code must also be kept for a later question, not just returned by the failing call.
    EXPECT_EQ(manager_.GetLastErrorCode(), sim::kModuleFault);
}

// The last argument turns the case name into part of the test name, so names must be unique and
// hold letters, digits or underscores. The exec case uses station 255 with operation 0, which is
// accepted although the module has 16 stations.
INSTANTIATE_TEST_SUITE_P(Faults, ManagerFault,
                         testing::Values(FaultCase{"Usable", sim::Fault::UsableQueryFails,
                                                   [](SimCommManager& m) {
                                                       std::uint16_t usable;
                                                       return m.GetUnitUsable(&usable);
                                                   }},
                                         FaultCase{"Select", sim::Fault::SelectFails,
                                                   [](SimCommManager& m) { return m.SelectUnit(0); }},
                                         FaultCase{"Total", sim::Fault::TotalStationsFails,
                                                   [](SimCommManager& m) {
                                                       std::uint16_t total;
                                                       return m.GetTotalStations(&total, 0);
                                                   }},
                                         FaultCase{"MonitorStart", sim::Fault::MonitorStartFails,
                                                   [](SimCommManager& m) { return m.MonitorStart(20); }},
                                         FaultCase{"Read", sim::Fault::ReadFails,
                                                   [](SimCommManager& m) {
                                                       MonitorData data;
                                                       return m.ReadMonitorData(&data, 0);
                                                   }},
                                         FaultCase{
                                             "Exec", sim::Fault::ExecFails,
                                             [](SimCommManager& m) { return m.ExecNetTest(1, 255, 0); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManagerTest, MonitorErrorAndUnitErrorAreReportedInTheRecords)
{
    ASSERT_EQ(manager_.SelectUnit(0), sim::kOk);
    ASSERT_EQ(manager_.MonitorStart(20), sim::kOk);
    // These two faults leave the calls answering kOk and show as a flag in the record. They are
    // set after monitoring has started and still appear in the next read.
    network_.module(0).faults().Set(sim::Fault::MonitorError, true);
    network_.module(0).faults().Set(sim::Fault::UnitError, true);
    EXPECT_EQ(std::uint32_t{Snapshot().monitorError}, 1u);
    UnitNetInfo info;
    EXPECT_EQ(manager_.GetUnitNetInfo(&info), sim::kOk);
    EXPECT_EQ(std::uint32_t{info.unitError}, 1u);
}

TEST_F(ManagerTest, RefusesBadCallsWithoutWritingAnything)
{
    std::uint16_t word = 0;
    EXPECT_EQ(manager_.GetUnitUsable(&word), sim::kNoSuchModule) << "nothing selected yet";
    // The same arguments are accepted once a module is selected, so the missing selection is what
    // decides here.
    EXPECT_EQ(manager_.ExecNetTest(1, 255, 0), sim::kNoSuchModule);
    ASSERT_EQ(manager_.SelectUnit(0), sim::kOk);
    EXPECT_EQ(manager_.GetUnitUsable(nullptr), sim::kBadArgument);
    EXPECT_EQ(manager_.GetUnitNetInfo(nullptr), sim::kBadArgument);
    EXPECT_EQ(manager_.GetTotalStations(nullptr, 0), sim::kBadArgument);
    // Monitoring has to run here, or the read below would be refused for that reason and the null
    // pointer would go untested.
    ASSERT_EQ(manager_.MonitorStart(20), sim::kOk);
    EXPECT_EQ(manager_.ReadMonitorData(nullptr, 0), sim::kBadArgument);
    // One past the 16 stations of the module. The group below is beyond the four groups that 16
    // stations in fours make, and the last call has a valid station but a bad operation.
    EXPECT_EQ(manager_.ExecNetTest(1, 17, 1), sim::kNoSuchStation);
    EXPECT_EQ(manager_.ExecNetTest(2, 10, 1), sim::kNoSuchGroup);
    EXPECT_EQ(manager_.ExecNetTest(1, 3, 9), sim::kBadArgument);
    // None of the refused tests may be left waiting to take effect later.
    EXPECT_EQ(network_.pending_tests(), 0u);

    // The bar belongs to the network, not to a module, and refuses a test that would otherwise be
    // accepted.
    network_.SetTestBarred(true);
    EXPECT_EQ(manager_.ExecNetTest(1, 255, 0), sim::kTestBarred);
    EXPECT_EQ(manager_.IsNetTestBarred(), 1);
}

TEST_F(ManagerTest, DisconnectedManagerRefusesUntilConnectedAgain)
{
    ASSERT_EQ(manager_.SelectUnit(0), sim::kOk);
    ASSERT_EQ(manager_.MonitorStart(20), sim::kOk);
    EXPECT_EQ(manager_.Disconnect(), sim::kOk);
    EXPECT_EQ(manager_.IsConnected(), 0);
    // A count has no room for an error code, so a disconnected manager reports no modules.
    EXPECT_EQ(manager_.GetUnitCount(), 0);
    EXPECT_EQ(manager_.SelectUnit(0), sim::kNotConnected);
    EXPECT_EQ(manager_.Connect(), sim::kOk);
    MonitorData data;
    // Read straight after Connect, with no new MonitorStart in between.
    EXPECT_EQ(manager_.ReadMonitorData(&data, 0), sim::kNotMonitoring) << "a disconnect ends monitoring";
}

TEST_F(ManagerTest, ErrorLogKeepsFailuresOldestFirst)
{
    ASSERT_EQ(manager_.SelectUnit(3), sim::kNoSuchModule);
    // Puts the two failures at different times, so that the entries can be told apart by their
    // stamp.
    time_.Advance(250);
    // Both the selection and the pointer are wrong; the answer shows that the selection is checked
    // first.
    ASSERT_EQ(manager_.GetUnitUsable(nullptr), sim::kNoSuchModule);
    std::uint16_t count = 0;
    ASSERT_EQ(manager_.GetErrorLogCount(&count), sim::kOk);
    EXPECT_EQ(count, 2);
    char text[64];
    ASSERT_EQ(manager_.ReadErrorLogEntry(1, text, sizeof text), sim::kOk);
    EXPECT_STREQ(text, "250 ms GetUnitUsable: no such module");
    // Eight bytes hold seven characters and the terminator, which leaves "0 ms Se" of the
    // SelectUnit entry.
    char small[8];
    EXPECT_EQ(manager_.ReadErrorLogEntry(0, small, sizeof small), sim::kBadArgument);
    EXPECT_STREQ(small, "0 ms Se") << "cut short, still terminated";
    // Two entries have the indexes 0 and 1. Had the short read above been logged as a failure,
    // index 2 would exist.
    EXPECT_EQ(manager_.ReadErrorLogEntry(2, text, sizeof text), sim::kBadArgument);
    EXPECT_EQ(manager_.ClearErrorLog(), sim::kOk);
    ASSERT_EQ(manager_.GetErrorLogCount(&count), sim::kOk);
    EXPECT_EQ(count, 0);
}

TEST_F(ManagerTest, ServiceOperationsDoWhatTheirNamesSay)
{
    ASSERT_EQ(manager_.SelectUnit(0), sim::kOk);
    std::uint16_t word = 0;
    EXPECT_EQ(manager_.GetHostStationNo(&word), sim::kOk);
    EXPECT_EQ(word, 1);
    EXPECT_EQ(manager_.GetStationType(1, &word), sim::kOk);
    EXPECT_EQ(word, 5) << "the host station has the module's station type";
    // Station 2 has type 1 although the module's own type is 5, so the module's type is not handed
    // to other stations.
    EXPECT_EQ(manager_.GetStationType(2, &word), sim::kOk);
    EXPECT_EQ(word, 1);
    EXPECT_EQ(manager_.GetStationType(17, &word), sim::kNoSuchStation);
    EXPECT_EQ(manager_.IsRemoteMasterStation(), 1);
    std::uint32_t milliseconds = 0;
    // A refused value comes before an accepted one for both settings, and reading back shows the
    // accepted one in force.
    EXPECT_EQ(manager_.SetCommTimeout(0), sim::kBadArgument);
    EXPECT_EQ(manager_.SetCommTimeout(500), sim::kOk);
    EXPECT_EQ(manager_.GetCommTimeout(&milliseconds), sim::kOk);
    EXPECT_EQ(milliseconds, 500u);
    EXPECT_EQ(manager_.SetRetryCount(11), sim::kBadArgument);
    EXPECT_EQ(manager_.SetRetryCount(2), sim::kOk);
    EXPECT_EQ(manager_.GetRetryCount(&word), sim::kOk);
    EXPECT_EQ(word, 2);
    char text[32];
    EXPECT_EQ(manager_.GetErrorText(sim::kNoSuchGroup, text, sizeof text), sim::kOk);
    EXPECT_STREQ(text, "no such group");
    EXPECT_EQ(manager_.GetErrorText(sim::kOk, nullptr, 10), sim::kBadArgument);
    // Comes last because it clears the selection that the calls above rely on; -1 stands for no
    // module.
    EXPECT_EQ(manager_.ResetCommunication(), sim::kOk);
    EXPECT_EQ(manager_.GetSelectedUnit(), -1);
}

TEST_F(ManagerTest, FunctionsTheSimulationLacksAnswerNotSupported)
{
    // No module is selected and the pointers are valid, so the answer depends neither on the
    // manager's state nor on bad arguments.
    std::uint16_t word = 0;
    int result = 0;
    char buffer[16];
    EXPECT_EQ(manager_.ReadDeviceWord(1, 0, &word), sim::kNotSupported);
    EXPECT_EQ(manager_.WriteDeviceWord(1, 0, 5), sim::kNotSupported);
    EXPECT_EQ(manager_.GetLoopbackState(&word), sim::kNotSupported);
    EXPECT_EQ(manager_.StartLoopTest(1), sim::kNotSupported);
    EXPECT_EQ(manager_.StopLoopTest(), sim::kNotSupported);
    EXPECT_EQ(manager_.GetLoopTestResult(&result), sim::kNotSupported);
    EXPECT_EQ(manager_.ReadNetworkParameters(buffer, sizeof buffer), sim::kNotSupported);
}

}  // namespace
