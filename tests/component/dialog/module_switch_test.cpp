// Module switching with and without monitoring, between station types, with a failure at each
// activation step; a click on the current module; the target buttons.
#include "dialog_fixture.h"
#include "window_events.h"

namespace nettest_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Two modules: module 1 (index 0) with 64 stations, module 2 (index 1) with 4, told apart by
// their network numbers.
class ModuleSwitch : public DialogTest {
protected:
    ModuleSwitch()
    {
        host.unit_count = 2;
        host.modules[0].total = 64;
        host.modules[0].record.networkNo = 1;
        host.modules[1].total = 4;
        host.modules[1].record.networkNo = 2;
    }

    // Runs the first tick on module 1, so that its labels and indicators show something.
    void FirstTick()
    {
        Then([](Operator& op) { op.AdvanceToNextTimer(); });
        Then([this](Operator& op) {
            EXPECT_EQ(op.Indicator(IDC_NETTEST_STATION64).back_colour, 0xFFFF00u);
            host.Take();
        });
    }
};

std::vector<std::string> SwitchCalls(int unit, bool monitoring)
{
    std::vector<std::string> calls = {"IsWideGroupRange"};  // the saving exchange
    if (monitoring) {
        calls.push_back("MonitorStop");
    }
    const std::vector<std::string> activation = ActivationCalls(unit);
    calls.insert(calls.end(), activation.begin(), activation.end());
    return calls;
}

void ExpectAllStationsCleared(Operator& op)
{
    for (int id = IDC_NETTEST_STATION1; id <= IDC_NETTEST_STATION64; ++id) {
        const platform::ControlAppearance look = op.Indicator(id);
        EXPECT_EQ(look.fore_colour, 0xFFFFFFu) << "station " << id - IDC_NETTEST_STATION1 + 1;
        EXPECT_EQ(look.back_colour, 0xFFFFFFu) << "station " << id - IDC_NETTEST_STATION1 + 1;
    }
}

TEST_F(ModuleSwitch, WhileMonitoringStopsFirstThenActivatesTheNewModule)
{
    FirstTick();
    // Clearing repaints each indicator at once, before the activation returns to the loop.
    std::vector<int> paints;
    host.on_call = [&](const std::string& call) {
        if (call != "MonitorStart(20)" || paints.empty()) {
            return;
        }
        for (int id = IDC_NETTEST_STATION1; id <= IDC_NETTEST_STATION64; ++id) {
            EXPECT_GT(platform::PaintCount(platform::FindChild(dialog.m_hWnd, id)),
                      paints[id - IDC_NETTEST_STATION1])
                << "station " << id - IDC_NETTEST_STATION1 + 1 << " was not repainted";
        }
    };
    Then([&](Operator& op) {
        for (int id = IDC_NETTEST_STATION1; id <= IDC_NETTEST_STATION64; ++id) {
            paints.push_back(platform::PaintCount(op.Control(id)));
        }
        op.Click(IDC_NETTEST_RD_UNIT2);
    });
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAreArray(SwitchCalls(1, true)));
        EXPECT_EQ(op.Text(IDC_NETTEST_NETWORK_NO), "2");
        EXPECT_EQ(op.Text(IDC_NETTEST_MODULE_NO), "2");
        EXPECT_EQ(op.Text(IDC_NETTEST_HOST_STATUS), "");
        EXPECT_EQ(op.Text(IDC_NETTEST_MON_STATUS), "Monitoring stopped");  // until the first tick here
        ExpectAllStationsCleared(op);  // all 64, not only the new module's 4
        ExpectTimerArmed(op);
        op.AdvanceToNextTimer();
    });
    Then([&](Operator& op) {
        EXPECT_EQ(op.Indicator(IDC_NETTEST_STATION4).back_colour, 0xFFFF00u);
        EXPECT_EQ(op.Indicator(IDC_NETTEST_STATION5).back_colour, 0xFFFFFFu);
        EXPECT_EQ(op.Text(IDC_NETTEST_MON_STATUS), "Monitoring running");
        op.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(dialog.GetCurrentUnitNo(), 1);
}

// A switch while monitoring as the window manager sees it, in order: the stop, whose label is
// written once the timer is killed and the flag cleared (the host was told while both still
// stood); the seven labels emptied and, for a type 5 module, the remote master status; each of
// the 64 indicators whitened, fore colour first, and repainted before the next; then the new
// module's labels: network, type, module, group, network number, station.
class SwitchSequence : public ModuleSwitch {
protected:
    WindowEvents events{session};
};

bool ShownByActivation(const WindowEvent& event)
{
    const bool station = event.id >= IDC_NETTEST_STATION1 && event.id <= IDC_NETTEST_STATION64;
    const bool label = event.id >= IDC_NETTEST_NETWORK && event.id <= IDC_NETTEST_HOST_STATUS;
    return (event.kind == WindowEvent::Kind::Text && label) ||
           ((event.kind == WindowEvent::Kind::Look || event.kind == WindowEvent::Kind::Paint) && station);
}

TEST_F(SwitchSequence, StopsClearsAndShowsInOrder)
{
    host.modules[0].record.stationType = 5;
    host.modules[1].record.stationType = 5;
    host.modules[1].record.groupDefined = 0;
    host.modules[1].record.stationNo = 21;
    FirstTick();  // every label that the activation empties now shows something
    int stops = 0;
    host.on_call = [&](const std::string& call) {
        if (call == "MonitorStop") {
            ++stops;
            EXPECT_EQ(dialog.m_bMonitoring, TRUE);
            EXPECT_TRUE(platform::NextTimerDue().has_value());
        }
    };
    events.on_event = [&](const WindowEvent& event) {
        if (event == WindowEvent::TextOf(IDC_NETTEST_MON_STATUS, "Monitoring stopped")) {
            EXPECT_EQ(stops, 1);
            EXPECT_EQ(dialog.m_bMonitoring, FALSE);
            EXPECT_FALSE(event.timer_armed);
        }
    };
    Then([&](Operator& op) {
        EXPECT_EQ(op.Text(IDC_NETTEST_REMOTE_STATUS), "Remote master: state 0");
        events.Take(dialog.m_hWnd);
        op.Click(IDC_NETTEST_RD_UNIT2);
    });
    Then([&](Operator& op) {
        std::vector<WindowEvent> expected = {
            WindowEvent::TextOf(IDC_NETTEST_MON_STATUS, "Monitoring stopped")};
        for (int id : {IDC_NETTEST_NETWORK, IDC_NETTEST_TYPE, IDC_NETTEST_MODULE_NO, IDC_NETTEST_NETWORK_NO,
                       IDC_NETTEST_GROUP_NO_DISP, IDC_NETTEST_STATION_NO_DISP, IDC_NETTEST_HOST_STATUS,
                       IDC_NETTEST_REMOTE_STATUS}) {
            expected.push_back(WindowEvent::TextOf(id, ""));
        }
        for (int id = IDC_NETTEST_STATION1; id <= IDC_NETTEST_STATION64; ++id) {
            expected.push_back(WindowEvent::LookOf(id, 0xFFFFFF, 0xFFFF00));
            expected.push_back(WindowEvent::LookOf(id, 0xFFFFFF, 0xFFFFFF));
            expected.push_back(WindowEvent::PaintOf(id));
        }
        expected.push_back(WindowEvent::TextOf(IDC_NETTEST_NETWORK, "Kind-2 network / topology 1"));
        expected.push_back(WindowEvent::TextOf(IDC_NETTEST_TYPE, "Station type 5"));
        expected.push_back(WindowEvent::TextOf(IDC_NETTEST_MODULE_NO, "2"));
        expected.push_back(WindowEvent::TextOf(IDC_NETTEST_GROUP_NO_DISP, "(no group)"));
        expected.push_back(WindowEvent::TextOf(IDC_NETTEST_NETWORK_NO, "2"));
        expected.push_back(WindowEvent::TextOf(IDC_NETTEST_STATION_NO_DISP, "21"));
        std::vector<WindowEvent> shown = events.Take(dialog.m_hWnd);
        std::erase_if(shown, [](const WindowEvent& event) { return !ShownByActivation(event); });
        EXPECT_THAT(shown, ElementsAreArray(expected));
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

// Every module button switches to its own module; the tests above use modules 1 and 2, these
// the two further ones, from module 1.
class ModuleButton : public DialogTest, public testing::WithParamInterface<int> {
protected:
    static int Button(int unit) { return IDC_NETTEST_RD_UNIT1 + unit; }
};

TEST_P(ModuleButton, SwitchesToItsModule)
{
    const int unit = GetParam();
    host.unit_count = 4;
    for (int other = 0; other < 4; ++other) {
        host.modules[other].record.networkNo = static_cast<std::uint16_t>(10 + other);
    }
    Then([&](Operator& op) {
        host.Take();
        op.Click(Button(unit));
    });
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAreArray(SwitchCalls(unit, true)));
        EXPECT_TRUE(op.Checked(Button(unit)));
        EXPECT_FALSE(op.Checked(IDC_NETTEST_RD_UNIT1));
        EXPECT_EQ(op.Text(IDC_NETTEST_MODULE_NO), std::to_string(unit + 1));
        EXPECT_EQ(op.Text(IDC_NETTEST_NETWORK_NO), std::to_string(10 + unit));
        ExpectTimerArmed(op);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(dialog.GetCurrentUnitNo(), unit);
}

INSTANTIATE_TEST_SUITE_P(FurtherModules, ModuleButton, testing::Values(2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Module" + std::to_string(info.param + 1);
                         });

TEST_F(ModuleSwitch, WithMonitoringStoppedSendsNoMonitorStop)
{
    host.steady_read.result = 1;  // the first tick fails and stops monitoring
    Then([](Operator& op) { op.AdvanceToNextTimer(); });
    Then([&](Operator& op) {
        EXPECT_EQ(dialog.m_bMonitoring, FALSE);
        host.Take();
        op.Click(IDC_NETTEST_RD_UNIT2);
    });
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAreArray(SwitchCalls(1, false)));
        EXPECT_EQ(dialog.m_bMonitoring, TRUE);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

// The host's SetUnitNo during the run only changes the module index that it reads back.
TEST_F(ModuleSwitch, SetUnitNoWhileRunningOnlyStoresTheIndex)
{
    Then([&](Operator& op) {
        host.Take();
        dialog.SetUnitNo(1);
        EXPECT_THAT(host.Take(), ElementsAre());
        EXPECT_EQ(op.Text(IDC_NETTEST_MODULE_NO), "1");
        EXPECT_TRUE(op.Checked(IDC_NETTEST_RD_UNIT1));
        EXPECT_EQ(dialog.GetCurrentUnitNo(), 1);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(dialog.GetCurrentUnitNo(), 1);
}

TEST_F(ModuleSwitch, ClickingTheCurrentModuleChangesNothing)
{
    host.steady_read.result = 1;
    Then([&](Operator& op) {
        host.Take();
        op.Click(IDC_NETTEST_RD_UNIT1);  // while monitoring
    });
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAre("IsWideGroupRange"));
        ExpectTimerArmed(op);
        op.AdvanceToNextTimer();  // the read fails: monitoring stops
    });
    Then([&](Operator& op) {
        host.Take();
        op.Click(IDC_NETTEST_RD_UNIT1);  // while stopped
    });
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAre("IsWideGroupRange"));
        EXPECT_EQ(op.NextTimerDue(), std::nullopt);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

// From an ordinary module with "Specified group" checked to a module of another station type.
struct TypeChange {
    friend void PrintTo(const TypeChange& c, std::ostream* os) { *os << "station type " << c.station_type; }
    std::uint16_t station_type;
    bool remote_status_shown;
    bool group_target_kept;
};

class SwitchToStationType : public ModuleSwitch, public testing::WithParamInterface<TypeChange> {};

TEST_P(SwitchToStationType, AdaptsTheRemoteStatusAndTheGroupTarget)
{
    const TypeChange change = GetParam();
    host.modules[1].record.stationType = change.station_type;
    Then([](Operator& op) { op.Click(IDC_NETTEST_GROUP); });
    Then([&](Operator& op) {
        host.Take();
        op.Click(IDC_NETTEST_RD_UNIT2);
    });
    Then([&](Operator& op) {
        // A replaced target is loaded into the buttons before monitoring starts.
        std::vector<std::string> calls = {"IsWideGroupRange", "MonitorStop", "IsWideGroupRange",
                                          "SelectUnit(1)", "GetTotalStations(0)"};
        if (!change.group_target_kept) {
            calls.push_back("IsWideGroupRange");
        }
        calls.push_back("MonitorStart(20)");
        EXPECT_THAT(host.Take(), ElementsAreArray(calls));
        EXPECT_EQ(op.Visible(IDC_NETTEST_REMOTE_STATUS), change.remote_status_shown);
        EXPECT_EQ(op.Enabled(IDC_NETTEST_GROUP), change.group_target_kept);
        EXPECT_EQ(op.Checked(IDC_NETTEST_GROUP), change.group_target_kept);
        EXPECT_EQ(op.Checked(IDC_NETTEST_OWN_ST), !change.group_target_kept);
        EXPECT_EQ(op.Enabled(IDC_NETTEST_GROUP_NO), change.group_target_kept);
        EXPECT_FALSE(op.Enabled(IDC_NETTEST_ST_NO));
        EXPECT_EQ(dialog.m_nTarget, change.group_target_kept ? 2 : 0);
        op.Click(IDC_NETTEST_RD_UNIT1);
    });
    Then([&](Operator& op) {  // back on the ordinary module the group target is offered again
        EXPECT_FALSE(op.Visible(IDC_NETTEST_REMOTE_STATUS));
        EXPECT_TRUE(op.Enabled(IDC_NETTEST_GROUP));
        EXPECT_EQ(op.Checked(IDC_NETTEST_OWN_ST), !change.group_target_kept);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Types, SwitchToStationType,
                         testing::Values(TypeChange{5, true, false}, TypeChange{7, false, false},
                                         TypeChange{3, false, true}),
                         [](const testing::TestParamInfo<TypeChange>& info) {
                             return "Type" + std::to_string(info.param.station_type);
                         });

// A type 6 module can only be current as the start module; leaving it for an ordinary module
// hides the remote status and offers the group target again.
TEST_F(ModuleSwitch, FromAStartModuleOfStationTypeSix)
{
    host.modules[0].record.stationType = 6;
    Then([](Operator& op) {
        EXPECT_TRUE(op.Visible(IDC_NETTEST_REMOTE_STATUS));
        EXPECT_FALSE(op.Enabled(IDC_NETTEST_GROUP));
        op.Click(IDC_NETTEST_RD_UNIT2);
    });
    Then([](Operator& op) {
        EXPECT_FALSE(op.Visible(IDC_NETTEST_REMOTE_STATUS));
        EXPECT_TRUE(op.Enabled(IDC_NETTEST_GROUP));
        EXPECT_FALSE(op.Enabled(IDC_NETTEST_RD_UNIT1));  // there is no way back to it
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

// A failed activation leaves the new module current, its button checked and monitoring
// stopped; what stays on screen depends on the step that failed. Each failure is scripted
// before start-up (records are fetched only then), to strike at the switch to module 2.
enum class Shown { PreviousModule, Cleared, NewModuleCleared };

struct ActivationFailure {
    friend void PrintTo(const ActivationFailure& c, std::ostream* os) { *os << c.name; }
    const char* name;
    void (*arrange)(FakeHost& host);
    Shown shown;
    const char* message;
};

class FailedActivation : public ModuleSwitch, public testing::WithParamInterface<ActivationFailure> {};

TEST_P(FailedActivation, LeavesTheNewModuleCurrentWithMonitoringStopped)
{
    const ActivationFailure& failure = GetParam();
    failure.arrange(host);
    FirstTick();
    Then([](Operator& op) { op.Click(IDC_NETTEST_RD_UNIT2); });
    if (failure.message != nullptr) {
        Then([&](Operator& op) {
            ExpectNotice(op, failure.message);
            EXPECT_EQ(op.NextTimerDue(), std::nullopt);  // no tick while the message is open
            op.Answer(IDOK);
        });
    }
    Then([&](Operator& op) {
        EXPECT_TRUE(op.Checked(IDC_NETTEST_RD_UNIT2));
        EXPECT_EQ(dialog.m_wUnitNo, 1);
        EXPECT_EQ(dialog.m_bMonitoring, FALSE);
        EXPECT_EQ(op.NextTimerDue(), std::nullopt);
        EXPECT_EQ(op.Text(IDC_NETTEST_MON_STATUS), "Monitoring stopped");
        switch (failure.shown) {
            case Shown::PreviousModule:
                EXPECT_EQ(op.Text(IDC_NETTEST_NETWORK_NO), "1");
                EXPECT_EQ(op.Text(IDC_NETTEST_HOST_STATUS), "Host linking");
                EXPECT_EQ(op.Indicator(IDC_NETTEST_STATION1).back_colour, 0xFFFF00u);
                break;
            case Shown::Cleared:
                EXPECT_EQ(op.Text(IDC_NETTEST_NETWORK_NO), "");
                EXPECT_EQ(op.Text(IDC_NETTEST_NETWORK), "");
                ExpectAllStationsCleared(op);
                break;
            case Shown::NewModuleCleared:
                EXPECT_EQ(op.Text(IDC_NETTEST_NETWORK_NO), "2");
                ExpectAllStationsCleared(op);
                break;
        }
        host.barred = 0;
        op.Click(IDC_NETTEST_RD_UNIT1);
    });
    Then([&](Operator& op) {  // picking another module that activates resumes monitoring
        EXPECT_EQ(dialog.m_bMonitoring, TRUE);
        ExpectTimerArmed(op);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(dialog.GetCurrentUnitNo(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FailedActivation,
    testing::Values(ActivationFailure{"Barred",
                                      [](FakeHost& h) {
                                          h.wide_group_range = 1;
                                          h.barred_answers = {0, 0};  // start-up and its activation
                                          h.barred = 1;
                                      },
                                      Shown::PreviousModule, nullptr},
                    ActivationFailure{"Selection", [](FakeHost& h) { h.modules[1].select_result = 1; },
                                      Shown::PreviousModule, nullptr},
                    ActivationFailure{"StationTotal", [](FakeHost& h) { h.modules[1].total_result = 1; },
                                      Shown::PreviousModule, nullptr},
                    ActivationFailure{"ModuleInformation",
                                      [](FakeHost& h) { h.modules[1].record.unitError = 1; }, Shown::Cleared,
                                      "The module information cannot be used."},
                    ActivationFailure{"MonitorStart",
                                      [](FakeHost& h) {
                                          h.monitor_start_results = {0, 7};
                                      },
                                      Shown::NewModuleCleared, nullptr}),
    [](const testing::TestParamInfo<ActivationFailure>& info) { return std::string(info.param.name); });

// Names a target button after its target.
const char* TargetName(int button)
{
    switch (button) {
        case IDC_NETTEST_OWN_ST:
            return "OwnStation";
        case IDC_NETTEST_IND_ST:
            return "IndividualStation";
        case IDC_NETTEST_GROUP:
            return "Group";
        case IDC_NETTEST_ALL_ST:
            return "AllStations";
        default:
            return "Unknown";
    }
}

// Each target button enables only its own number field; none touches m_nTarget, and a
// disabled field keeps its text.
struct TargetButton {
    friend void PrintTo(const TargetButton& c, std::ostream* os)
    {
        *os << TargetName(c.button) << " button " << c.button;
    }
    int button;
    bool station_field;
    bool group_field;
};

class TargetButtons : public DialogTest, public testing::WithParamInterface<TargetButton> {};

TEST_P(TargetButtons, EnableOnlyTheirOwnNumberField)
{
    const TargetButton target = GetParam();
    Then([](Operator& op) { op.Click(IDC_NETTEST_IND_ST); });
    Then([](Operator& op) { op.ReplaceText(IDC_NETTEST_ST_NO, "42"); });
    Then([&](Operator& op) { op.Click(target.button); });
    Then([&](Operator& op) {
        EXPECT_EQ(op.Enabled(IDC_NETTEST_ST_NO), target.station_field);
        EXPECT_EQ(op.Enabled(IDC_NETTEST_GROUP_NO), target.group_field);
        EXPECT_EQ(op.Text(IDC_NETTEST_ST_NO), "42");
        EXPECT_EQ(op.Text(IDC_NETTEST_GROUP_NO), "1");
        EXPECT_EQ(dialog.m_nTarget, 0);  // follows the buttons only at the next saving exchange
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Buttons, TargetButtons,
                         testing::Values(TargetButton{IDC_NETTEST_OWN_ST, false, false},
                                         TargetButton{IDC_NETTEST_IND_ST, true, false},
                                         TargetButton{IDC_NETTEST_GROUP, false, true},
                                         TargetButton{IDC_NETTEST_ALL_ST, false, false}),
                         [](const testing::TestParamInfo<TargetButton>& info) {
                             return std::string(TargetName(info.param.button));
                         });

// Each target handler sets the station number field first, then the group number field.
TEST_F(DialogTest, TargetButtonsSetTheStationFieldBeforeTheGroupField)
{
    WindowEvents events{session};
    const auto fields = [&] {
        std::vector<WindowEvent> changes = events.Take(dialog.m_hWnd);
        std::erase_if(changes, [](const WindowEvent& event) {
            return event.kind != WindowEvent::Kind::Enabled ||
                   (event.id != IDC_NETTEST_ST_NO && event.id != IDC_NETTEST_GROUP_NO);
        });
        return changes;
    };
    Then([&](Operator& op) {
        events.Take(dialog.m_hWnd);
        op.Click(IDC_NETTEST_GROUP);
    });
    Then([&](Operator& op) {
        EXPECT_THAT(fields(), ElementsAre(WindowEvent::EnabledOf(IDC_NETTEST_GROUP_NO, true)));
        op.Click(IDC_NETTEST_IND_ST);
    });
    Then([&](Operator& op) {
        EXPECT_THAT(fields(), ElementsAre(WindowEvent::EnabledOf(IDC_NETTEST_ST_NO, true),
                                          WindowEvent::EnabledOf(IDC_NETTEST_GROUP_NO, false)));
        op.Click(IDC_NETTEST_GROUP);
    });
    Then([&](Operator& op) {
        EXPECT_THAT(fields(), ElementsAre(WindowEvent::EnabledOf(IDC_NETTEST_ST_NO, false),
                                          WindowEvent::EnabledOf(IDC_NETTEST_GROUP_NO, true)));
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

}  // namespace
}  // namespace nettest_test
