// The monitoring cycle: colours over several ticks, station totals, the status labels, a failed
// read, the host's monitoring error, ticks inside and outside message boxes, closing with and
// without monitoring, and a timer message with another identifier.
#include <algorithm>

#include <platform/messages.h>

#include "dialog_fixture.h"
#include "window_events.h"

namespace nettest_test {
namespace {

using testing::ElementsAre;

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kCyan = 0xFFFF00;
constexpr COLORREF kRed = 0x0000FF;

struct Look {
    COLORREF fore;
    COLORREF back;
};

void ExpectLook(Operator& op, int station, Look look)
{
    const platform::ControlAppearance shown = op.Indicator(IDC_NETTEST_STATION1 + station - 1);
    EXPECT_EQ(shown.fore_colour, look.fore) << "station " << station;
    EXPECT_EQ(shown.back_colour, look.back) << "station " << station;
}

MonitorData States(std::initializer_list<std::uint16_t> states)
{
    MonitorData data = Snapshot(9);
    std::copy(states.begin(), states.end(), std::begin(data.stationState));
    return data;
}

using Monitoring = DialogTest;

// State 0 is cyan and 1 red; any other state blackens the number on the background it had.
TEST_F(Monitoring, ColoursFollowTheStationStatesOverSeveralTicks)
{
    host.modules[0].total = 4;
    host.reads = {FakeHost::Read{0, States({0, 1, 2, 0})}, FakeHost::Read{0, States({2, 0, 1, 5})}};
    Then([](Operator& op) { op.AdvanceToNextTimer(); });
    Then([](Operator& op) {
        ExpectLook(op, 1, {kBlack, kCyan});
        ExpectLook(op, 2, {kBlack, kRed});
        ExpectLook(op, 3, {kBlack, kWhite});
        ExpectLook(op, 4, {kBlack, kCyan});
        ExpectLook(op, 5, {kWhite, kWhite});
        op.AdvanceToNextTimer();
    });
    Then([](Operator& op) {
        ExpectLook(op, 1, {kBlack, kCyan});
        ExpectLook(op, 2, {kBlack, kCyan});
        ExpectLook(op, 3, {kBlack, kRed});
        ExpectLook(op, 4, {kBlack, kCyan});
        for (int station = 5; station <= 64; ++station) {
            ExpectLook(op, station, {kWhite, kWhite});
        }
        // The legend keeps its colours.
        EXPECT_EQ(op.Indicator(IDC_NETTEST_LEGEND_LINK).back_colour, kCyan);
        EXPECT_EQ(op.Indicator(IDC_NETTEST_LEGEND_STOP).back_colour, kRed);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

class StationTotals : public DialogTest, public testing::WithParamInterface<std::uint16_t> {};

// Only the stations below the total are coloured, and never more than the 64 there are.
TEST_P(StationTotals, BoundTheColouredStations)
{
    const std::uint16_t total = GetParam();
    host.modules[0].total = total;
    host.modules[0].record.stationType = 5;
    Then([](Operator& op) { op.AdvanceToNextTimer(); });
    Then([&](Operator& op) {
        for (int station = 1; station <= 64; ++station) {
            ExpectLook(op, station, station <= total ? Look{kBlack, kCyan} : Look{kWhite, kWhite});
        }
        EXPECT_EQ(op.Text(IDC_NETTEST_HOST_STATUS), "Host linking");
        EXPECT_EQ(op.Text(IDC_NETTEST_REMOTE_STATUS), "Remote master: state 0");
        EXPECT_EQ(op.Text(IDC_NETTEST_MON_STATUS), "Monitoring running");
        ExpectTimerArmed(op);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Totals, StationTotals, testing::Values(0, 16, 64, 65),
                         [](const testing::TestParamInfo<std::uint16_t>& info) {
                             return "Total" + std::to_string(info.param);
                         });

struct HostState {
    friend void PrintTo(const HostState& c, std::ostream* os) { *os << "host link state " << c.link_state; }
    std::uint32_t link_state;
    const char* label;
};

class HostStatus : public DialogTest, public testing::WithParamInterface<HostState> {};

TEST_P(HostStatus, ShowsLinkingOnlyForStateOne)
{
    host.steady_read.data.hostLinkState = GetParam().link_state;
    Then([](Operator& op) { op.AdvanceToNextTimer(); });
    Then([](Operator& op) {
        EXPECT_EQ(op.Text(IDC_NETTEST_HOST_STATUS), GetParam().label);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(States, HostStatus,
                         testing::Values(HostState{1, "Host linking"}, HostState{0, "Host not linking"},
                                         HostState{2, "Host not linking"}),
                         [](const testing::TestParamInfo<HostState>& info) {
                             return "State" + std::to_string(info.param.link_state);
                         });

TEST_F(Monitoring, TheRemoteMasterStatusIsWrittenOnlyForStationTypeFive)
{
    host.unit_count = 2;
    host.modules[0].record.stationType = 5;
    host.modules[1].record.stationType = 3;
    host.steady_read.data.remoteMasterState = 2;
    Then([](Operator& op) { op.AdvanceToNextTimer(); });
    Then([](Operator& op) {
        EXPECT_TRUE(op.Visible(IDC_NETTEST_REMOTE_STATUS));
        EXPECT_EQ(op.Text(IDC_NETTEST_REMOTE_STATUS), "Remote master: state 2");
        op.Click(IDC_NETTEST_RD_UNIT2);
    });
    Then([](Operator& op) { op.AdvanceToNextTimer(); });
    Then([](Operator& op) {  // neither cleared nor written for another type, and hidden
        EXPECT_FALSE(op.Visible(IDC_NETTEST_REMOTE_STATUS));
        EXPECT_EQ(op.Text(IDC_NETTEST_REMOTE_STATUS), "Remote master: state 2");
        op.Click(IDC_NETTEST_RD_UNIT1);
    });
    Then([](Operator& op) {  // a type 5 module's activation empties it
        EXPECT_TRUE(op.Visible(IDC_NETTEST_REMOTE_STATUS));
        EXPECT_EQ(op.Text(IDC_NETTEST_REMOTE_STATUS), "");
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

// A remote master state for which the host holds no text empties the label; it does not keep
// what the tick wrote before it.
TEST_F(Monitoring, ARemoteMasterStateWithoutAHostTextEmptiesTheLabel)
{
    host.modules[0].record.stationType = 5;
    host.reads = {FakeHost::Read{0, Snapshot()}, FakeHost::Read{0, Snapshot()}};
    host.reads.front().data.remoteMasterState = 2;
    host.reads.back().data.remoteMasterState = 9;
    Then([](Operator& op) { op.AdvanceToNextTimer(); });
    Then([](Operator& op) {
        EXPECT_EQ(op.Text(IDC_NETTEST_REMOTE_STATUS), "Remote master: state 2");
        op.AdvanceToNextTimer();
    });
    Then([](Operator& op) {
        EXPECT_EQ(op.Text(IDC_NETTEST_HOST_STATUS), "Host linking");
        EXPECT_EQ(op.Text(IDC_NETTEST_REMOTE_STATUS), "");
        EXPECT_EQ(op.Text(IDC_NETTEST_MON_STATUS), "Monitoring running");
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

// What one tick does to the dialog, in order, as the window manager sees it.
class TickSequence : public DialogTest {
protected:
    // The tick's events up to its last one, the monitor status; what the loop paints afterwards
    // is not the tick's.
    std::vector<WindowEvent> TickEvents()
    {
        std::vector<WindowEvent> tick = events.Take(dialog.m_hWnd);
        const auto last = std::find(tick.begin(), tick.end(),
                                    WindowEvent::TextOf(IDC_NETTEST_MON_STATUS, "Monitoring running"));
        EXPECT_NE(last, tick.end()) << "the tick wrote no monitor status";
        if (last != tick.end()) {
            tick.erase(last + 1, tick.end());
        }
        return tick;
    }

    WindowEvents events{session};
};

// The timer is killed before the host's read and armed again only after the remote master
// status, just before the monitor status; each station's fore colour comes before its back
// colour, a state other than 0 and 1 sets no back colour, and nothing is repainted at once.
TEST_F(TickSequence, KillsReadsWritesTheStatusAndColoursThenArmsBeforeTheMonitorStatus)
{
    host.modules[0].total = 3;
    host.modules[0].record.stationType = 5;
    host.reads = {FakeHost::Read{0, States({0, 1, 2})}};
    host.reads.back().data.remoteMasterState = 1;
    std::optional<bool> armed_at_read;
    host.on_call = [&](const std::string& call) {
        if (call == "ReadMonitorData(0)") {
            armed_at_read = platform::NextTimerDue().has_value();
        }
    };
    Then([&](Operator& op) {
        events.Take(dialog.m_hWnd);
        op.AdvanceToNextTimer();
    });
    Then([&](Operator& op) {
        EXPECT_EQ(armed_at_read, false);
        const std::vector<WindowEvent> tick = TickEvents();
        EXPECT_THAT(tick,
                    ElementsAre(WindowEvent::TextOf(IDC_NETTEST_HOST_STATUS, "Host linking"),
                                WindowEvent::LookOf(IDC_NETTEST_STATION1, kBlack, kWhite),
                                WindowEvent::LookOf(IDC_NETTEST_STATION1, kBlack, kCyan),
                                WindowEvent::LookOf(IDC_NETTEST_STATION2, kBlack, kWhite),
                                WindowEvent::LookOf(IDC_NETTEST_STATION2, kBlack, kRed),
                                WindowEvent::LookOf(IDC_NETTEST_STATION3, kBlack, kWhite),
                                WindowEvent::TextOf(IDC_NETTEST_REMOTE_STATUS, "Remote master: state 1"),
                                WindowEvent::TextOf(IDC_NETTEST_MON_STATUS, "Monitoring running")));
        for (std::size_t i = 0; i < tick.size(); ++i) {
            EXPECT_EQ(tick[i].timer_armed, i + 1 == tick.size()) << testing::PrintToString(tick[i]);
        }
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

// The loop compares with the station total as it stands at each comparison: a total that
// shrinks while the tick colours the stations ends the loop at the new total.
TEST_F(TickSequence, ReadsTheStationTotalAnewAtEachComparison)
{
    host.modules[0].total = 16;
    events.on_event = [this](const WindowEvent& event) {
        if (event == WindowEvent::LookOf(IDC_NETTEST_STATION4, kBlack, kCyan)) {
            dialog.m_wStationCount[0] = 8;
        }
    };
    Then([](Operator& op) { op.AdvanceToNextTimer(); });
    Then([](Operator& op) {
        for (int station = 1; station <= 16; ++station) {
            ExpectLook(op, station, station <= 8 ? Look{kBlack, kCyan} : Look{kWhite, kWhite});
        }
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(Monitoring, AFailedReadStopsMonitoringSilentlyAndForGood)
{
    host.reads = {FakeHost::Read{}, FakeHost::Read{2, States({1, 1})}};
    Then([](Operator& op) { op.AdvanceToNextTimer(); });
    Then([&](Operator& op) {
        host.Take();
        op.AdvanceToNextTimer();
    });
    Then([&](Operator& op) {
        EXPECT_EQ(op.MessageBox(), std::nullopt);
        EXPECT_THAT(host.Take(), ElementsAre("ReadMonitorData(0)", "MonitorStop"));
        EXPECT_EQ(op.NextTimerDue(), std::nullopt);
        EXPECT_EQ(op.Text(IDC_NETTEST_MON_STATUS), "Monitoring stopped");
        EXPECT_EQ(op.Text(IDC_NETTEST_HOST_STATUS), "Host linking");  // the last tick's
        ExpectLook(op, 1, {kBlack, kCyan});
        op.Advance(10000ms);  // no further tick
    });
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAre());
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(Monitoring, TheHostsMonitoringErrorStopsMonitoringBeforeItsMessage)
{
    host.reads = {FakeHost::Read{0, States({1})}};
    host.reads.back().data.monitorError = 1;
    host.reads.back().data.hostLinkState = 0;
    Then([&](Operator& op) {
        host.Take();
        op.AdvanceToNextTimer();
    });
    Then([&](Operator& op) {
        ExpectNotice(op, "The module information cannot be used.");
        EXPECT_THAT(host.Take(), ElementsAre("ReadMonitorData(0)", "MonitorStop"));
        EXPECT_EQ(op.NextTimerDue(), std::nullopt);  // no tick while it is open
        op.Answer(IDOK);
    });
    Then([](Operator& op) {  // nothing else of the snapshot was used
        EXPECT_EQ(op.Text(IDC_NETTEST_HOST_STATUS), "");
        ExpectLook(op, 1, {kWhite, kWhite});
        EXPECT_EQ(op.Text(IDC_NETTEST_MON_STATUS), "Monitoring stopped");
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(Monitoring, AMonitoringErrorOfTwoLeavesTheSnapshotValid)
{
    host.steady_read.data.monitorError = 2;
    Then([](Operator& op) { op.AdvanceToNextTimer(); });
    Then([](Operator& op) {
        EXPECT_EQ(op.MessageBox(), std::nullopt);
        EXPECT_EQ(op.Text(IDC_NETTEST_MON_STATUS), "Monitoring running");
        ExpectLook(op, 1, {kBlack, kCyan});
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(Monitoring, TicksGoOnInsideAValidationMessage)
{
    Then([](Operator& op) { op.Click(IDC_NETTEST_IND_ST); });
    Then([](Operator& op) { op.ReplaceText(IDC_NETTEST_ST_NO, "99"); });
    Then([](Operator& op) { op.Click(IDC_NETTEST_TESTOK); });
    Then([&](Operator& op) {
        ExpectNotice(op, "Enter a station number from 1 to 64.");
        host.Take();
        op.AdvanceToNextTimer();
    });
    Then([&](Operator& op) {
        ExpectNotice(op, "Enter a station number from 1 to 64.");  // still open
        EXPECT_THAT(host.Take(), ElementsAre("ReadMonitorData(0)"));
        EXPECT_EQ(DialogText(IDC_NETTEST_MON_STATUS), "Monitoring running");
        op.Answer(IDOK);
    });
    Then([](Operator& op) { op.PressKey(Key::Escape); });
    EXPECT_EQ(Run(), IDCANCEL);
}

// Every timer message makes a tick, whatever its identifier.
TEST_F(Monitoring, ATimerMessageWithAnotherIdentifierAlsoTicks)
{
    Then([&](Operator& op) {
        host.Take();
        dialog.SendMessage(WM_TIMER, 7);
        EXPECT_THAT(host.Take(), ElementsAre("ReadMonitorData(0)"));
        EXPECT_EQ(op.Text(IDC_NETTEST_MON_STATUS), "Monitoring running");
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

// Every way of closing stops monitoring through the host first, and only when it runs.
struct Closing {
    friend void PrintTo(const Closing& c, std::ostream* os) { *os << c.name; }
    const char* name;
    void (*close)(Operator& op);
    int result;
    bool monitoring;
};

class Close : public DialogTest, public testing::WithParamInterface<Closing> {};

TEST_P(Close, StopsMonitoringOnlyWhenItRuns)
{
    const Closing& closing = GetParam();
    if (!closing.monitoring) {
        host.steady_read.result = 1;
        Then([](Operator& op) { op.AdvanceToNextTimer(); });
    }
    Then([&](Operator& op) {
        host.Take();
        closing.close(op);
    });
    EXPECT_EQ(Run(), closing.result);
    std::vector<std::string> expected;
    if (closing.monitoring) {
        expected.push_back("MonitorStop");
    }
    if (closing.result == IDOK) {
        expected.push_back("IsWideGroupRange");  // the class library's saving exchange
    }
    EXPECT_THAT(host.Take(), testing::ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Close,
    testing::Values(Closing{"CloseButton", [](Operator& op) { op.Click(IDOK); }, IDOK, true},
                    Closing{"CloseButtonStopped", [](Operator& op) { op.Click(IDOK); }, IDOK, false},
                    Closing{"Enter", [](Operator& op) { op.PressKey(Key::Enter); }, IDOK, true},
                    Closing{"Escape", [](Operator& op) { op.PressKey(Key::Escape); }, IDCANCEL, true},
                    Closing{"EscapeStopped", [](Operator& op) { op.PressKey(Key::Escape); }, IDCANCEL, false},
                    Closing{"CloseBox", [](Operator& op) { op.CloseBox(); }, IDCANCEL, true}),
    [](const testing::TestParamInfo<Closing>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nettest_test
