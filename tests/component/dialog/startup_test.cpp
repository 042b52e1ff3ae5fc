// Start-up: the refusals with the host calls made before each, the module-button rules, the
// defaults, and start modules that are usable but not selectable.
#include "dialog_fixture.h"

namespace nettest_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

using StartUp = DialogTest;

// The start module is the second of two, so a start-up that ignored SetUnitNo and took module 0
// would fail here. The network number 9 is given to module 1 alone, which shows whose record fills
// the information fields.
TEST_F(StartUp, ActivatesTheStartModuleWithTheDefaultsAndStartsMonitoring)
{
    host.unit_count = 2;
    host.modules[1].record.networkNo = 9;
    dialog.SetUnitNo(1);
    // Run does not return until the dialog has ended, so whatever the operator does is queued
    // beforehand. A step that leaves the dialog open needs another step after it; this one closes
    // it with Escape.
    Then([&](Operator& op) {
        // Take hands over the recorded calls and empties the record, so the second Take after the
        // run sees nothing but what closing caused.
        EXPECT_THAT(host.Take(), ElementsAreArray(StartUpCalls(2, 1)));
        EXPECT_TRUE(op.Checked(IDC_NETTEST_LINK_START));
        EXPECT_TRUE(op.Checked(IDC_NETTEST_OWN_ST));
        EXPECT_TRUE(op.Checked(IDC_NETTEST_RD_UNIT2));
        EXPECT_FALSE(op.Checked(IDC_NETTEST_RD_UNIT1));
        // The template creates both edits enabled. Start-up disables them because the default
        // target is the host's own station, which needs no number, yet they already hold the
        // loaded value 1.
        for (int field : {IDC_NETTEST_ST_NO, IDC_NETTEST_GROUP_NO}) {
            EXPECT_FALSE(op.Enabled(field));
            EXPECT_EQ(op.Text(field), "1");
        }
        EXPECT_EQ(op.FocusId(), IDC_NETTEST_LINK_START);
        EXPECT_EQ(op.Text(IDC_NETTEST_NETWORK_NO), "9");
        EXPECT_EQ(op.Text(IDC_NETTEST_MON_STATUS), "Monitoring");  // the template's, until the first tick
        EXPECT_EQ(op.Text(IDC_NETTEST_HOST_STATUS), "");
        EXPECT_EQ(dialog.m_bMonitoring, TRUE);
        ExpectTimerArmed(op);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    // Closing stops the monitoring exactly once and asks the host nothing else.
    EXPECT_THAT(host.Take(), ElementsAre("MonitorStop"));
    EXPECT_EQ(dialog.GetCurrentUnitNo(), 1);
}

// What a refused start-up leaves in the radio members: the steps before the refusal have run,
// none after it.
struct RadioMembers {
    // Each member is a zero-based position in its radio group, and -1 means that nothing has been
    // chosen yet.
    int operation;
    int target;
    int unit;
};
// Also the state after a failed usability query: the modules are enumerated before the defaults
// are set, so a failure there leaves all three members untouched.
constexpr RadioMembers kAsConstructed{-1, -1, -1};
// The unit is still -1 because the start module is checked before it is taken over. An index
// outside the enumerated modules ends in the same state.
constexpr RadioMembers kDefaultsSet{0, 0, -1};       // refused at the start module's usability
constexpr RadioMembers kStartModuleLoaded{0, 0, 0};  // refused by the activation of module 0

// A refused start-up ends the dialog with the cancel result, stops no monitoring and leaves the
// start module as the host set it.
struct Refusal {
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
    // instead of the raw bytes of the struct.
    friend void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and may change
    // only the host they are given.
    void (*arrange)(FakeHost& host);
    // The index handed to SetUnitNo. It may lie outside the reported modules, as in the rows that
    // start at 2 of two and at 4 of four.
    std::uint16_t start;
    // The complete list, compared in order, so a stray MonitorStop after a refusal fails the row.
    std::vector<std::string> calls;
    const char* message;  // shown before the dialog ends, or null
    RadioMembers left;
};

// The first list is taken by value, so appending to it leaves a shared constant such as
// kActivationPrefix unchanged.
std::vector<std::string> Concat(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Three calls come before the modules and three follow for each module. This constant must stay
// above kActivationPrefix, which is built from it during the same file's initialisation in order
// of definition.
const std::vector<std::string> kEnumerationOfOne = {"IsWideGroupRange", "IsWideGroupRange", "GetUnitCount",
                                                    "SelectUnit(0)",    "GetUnitUsable",    "GetUnitNetInfo"};
// The added range query comes after the enumeration and before the activation. The activation then
// asks the same question again for itself, which is why the rows below append a second one.
const std::vector<std::string> kActivationPrefix = Concat(kEnumerationOfOne, {"IsWideGroupRange"});

std::vector<std::string> EnumerationOf(int modules)
{
    std::vector<std::string> calls = StartUpCalls(modules);
    // Cuts the full start-up list down to its enumeration: 3 calls for no modules, 9 for two, 15
    // for four. The full list must be at least that long, as resize would otherwise pad it with
    // empty names.
    calls.resize(3 + 3 * static_cast<std::size_t>(modules));
    return calls;
}

class StartUpRefusal : public DialogTest, public testing::WithParamInterface<Refusal> {};

TEST_P(StartUpRefusal, EndsWithTheCancelResultAfterExactlyTheseHostCalls)
{
    const Refusal& refusal = GetParam();
    refusal.arrange(host);
    dialog.SetUnitNo(refusal.start);
    // Rows without a message queue no step, because the dialog is expected to end without any
    // operator action.
    if (refusal.message != nullptr) {
        // The step runs while the notice is open over the dialog, so the controls behind it are
        // read through the dialog's own window handle.
        Then([&](Operator& op) {
            ExpectNotice(op, refusal.message);
            // Behind it the activation has loaded the defaults and cleared the information.
            EXPECT_TRUE(
                platform::DescribeWindow(platform::FindChild(dialog.m_hWnd, IDC_NETTEST_RD_UNIT1))->checked);
            EXPECT_EQ(DialogText(IDC_NETTEST_NETWORK), "");
            EXPECT_EQ(DialogText(IDC_NETTEST_TYPE), "");
            EXPECT_EQ(DialogText(IDC_NETTEST_MON_STATUS), "Monitoring");
            // The refusal comes before the timer is armed, so no tick can arrive while the notice
            // waits for its answer.
            EXPECT_EQ(op.NextTimerDue(), std::nullopt);
            op.Answer(IDOK);
        });
    }
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_THAT(host.calls, ElementsAreArray(refusal.calls));
    EXPECT_EQ(dialog.m_bMonitoring, FALSE);
    // Holds for an index out of range too: a start index of 4 is still 4 afterwards, neither
    // clamped nor reset.
    EXPECT_EQ(dialog.GetCurrentUnitNo(), refusal.start);
    EXPECT_EQ(dialog.m_nOperation, refusal.left.operation);
    EXPECT_EQ(dialog.m_nTarget, refusal.left.target);
    EXPECT_EQ(dialog.m_nUnit, refusal.left.unit);
}

// A failing station total and an unusable record end after the same host calls; they differ in
// that only the record brings up a notice. Its error value 0x00010000 has 16 zero low bits, so a
// check narrowed to 16 bits would take it for no error.
INSTANTIATE_TEST_SUITE_P(
    Refusals, StartUpRefusal,
    testing::Values(
        Refusal{"Barred",
                [](FakeHost& h) {
                    // The host is asked whether the test is barred only after a nonzero range
                    // answer, so both values are needed to reach this refusal.
                    h.wide_group_range = 1;
                    h.barred = 1;
                },
                0,
                {"IsWideGroupRange", "IsWideGroupRange", "IsNetTestBarred"},
                nullptr,
                kAsConstructed},
        // "Nonzero" is any value other than 0, for both answers.
        Refusal{"BarredByAnswersOfTwo",
                [](FakeHost& h) {
                    h.wide_group_range = 2;
                    h.barred = 2;
                },
                0,
                {"IsWideGroupRange", "IsWideGroupRange", "IsNetTestBarred"},
                nullptr,
                kAsConstructed},
        Refusal{"NoModules", [](FakeHost& h) { h.unit_count = 0; }, 0, EnumerationOf(0), nullptr,
                kDefaultsSet},
        Refusal{"UsabilityQueryFailsForTheSecondOfThree",
                [](FakeHost& h) {
                    // The first module costs its three calls, the second stops at the failed
                    // query, and the third is not reached. The result code says that the query
                    // failed, which differs from a successful query reporting an unusable module.
                    h.unit_count = 3;
                    h.modules[1].usable_result = 1;
                },
                0, Concat(EnumerationOf(1), {"SelectUnit(1)", "GetUnitUsable"}), nullptr, kAsConstructed},
        Refusal{"StartModuleNotUsable", [](FakeHost& h) { h.modules[0].usable = 2; }, 0, EnumerationOf(1),
                nullptr, kDefaultsSet},
        Refusal{"StartIndexAtTheModuleCount", [](FakeHost& h) { h.unit_count = 2; }, 2, EnumerationOf(2),
                nullptr, kDefaultsSet},
        Refusal{"StartIndexFour", [](FakeHost& h) { h.unit_count = 4; }, 4, EnumerationOf(4), nullptr,
                kDefaultsSet},
        Refusal{
            "BarredAtActivation",
            [](FakeHost& h) {
                h.wide_group_range = 1;
                // The scripted answer 0 is used up by the first check, and the second falls back
                // to barred = 1. Start-up therefore passes its opening check and is refused in the
                // activation, with the module already loaded.
                h.barred_answers = {0};
                h.barred = 1;
            },
            0,
            {"IsWideGroupRange", "IsWideGroupRange", "IsNetTestBarred", "GetUnitCount", "SelectUnit(0)",
             "GetUnitUsable", "GetUnitNetInfo", "IsWideGroupRange", "IsWideGroupRange", "IsNetTestBarred"},
            nullptr,
            kStartModuleLoaded},
        Refusal{"SelectionFailsAtActivation", [](FakeHost& h) { h.modules[0].select_result = 1; }, 0,
                Concat(kActivationPrefix, {"IsWideGroupRange", "SelectUnit(0)"}), nullptr,
                kStartModuleLoaded},
        Refusal{"StationTotalFails", [](FakeHost& h) { h.modules[0].total_result = 3; }, 0,
                Concat(kActivationPrefix, {"IsWideGroupRange", "SelectUnit(0)", "GetTotalStations(0)"}),
                nullptr, kStartModuleLoaded},
        Refusal{"MonitorStartFails", [](FakeHost& h) { h.monitor_start_results = {5}; }, 0,
                Concat(kActivationPrefix, ActivationCalls(0)), nullptr, kStartModuleLoaded},
        // Only the upper half of the 32-bit error is set: the record is still unusable.
        Refusal{"ModuleInformationUnusable", [](FakeHost& h) { h.modules[0].record.unitError = 0x00010000; },
                0, Concat(kActivationPrefix, {"IsWideGroupRange", "SelectUnit(0)", "GetTotalStations(0)"}),
                "The module information cannot be used.", kStartModuleLoaded}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(StartUp, WithoutAManagerTheDialogIsRefused)
{
    // The fixture's dialog already has a host, so this test builds its own and runs it through
    // RunDialog.
    TestDialog without_manager(nullptr, nullptr);
    EXPECT_EQ(RunDialog(without_manager), IDCANCEL);
}

// Four modules: only the first qualifies; the others fail one rule each.
TEST_F(StartUp, EnablesOnlyTheModuleButtonsThatQualify)
{
    // Module 0 keeps the fixture's values: it is the start module, and if it were unusable,
    // start-up would be refused before the buttons could be read.
    host.unit_count = 4;
    host.modules[1].record.netKind = 1;
    host.modules[2].record.stationType = 6;
    host.modules[3].usable = 0;
    Then([](Operator& op) {
        EXPECT_TRUE(op.Enabled(IDC_NETTEST_RD_UNIT1));
        EXPECT_FALSE(op.Enabled(IDC_NETTEST_RD_UNIT2));
        EXPECT_FALSE(op.Enabled(IDC_NETTEST_RD_UNIT3));
        EXPECT_FALSE(op.Enabled(IDC_NETTEST_RD_UNIT4));
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

// Only 1 is usable: a module the host reports with usability 2 cannot be picked.
TEST_F(StartUp, AModuleReportedWithUsabilityTwoHasItsButtonDisabled)
{
    host.unit_count = 2;
    // Module 1 is not the start module, so the value costs it just its button. The same value on
    // the start module refuses the whole start-up.
    host.modules[1].usable = 2;
    Then([&](Operator& op) {
        EXPECT_TRUE(op.Enabled(IDC_NETTEST_RD_UNIT1));
        EXPECT_FALSE(op.Enabled(IDC_NETTEST_RD_UNIT2));
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(StartUp, DisablesTheButtonsOfModulesTheHostDoesNotReport)
{
    host.unit_count = 2;
    Then([&](Operator& op) {
        EXPECT_TRUE(op.Enabled(IDC_NETTEST_RD_UNIT1));
        EXPECT_TRUE(op.Enabled(IDC_NETTEST_RD_UNIT2));
        EXPECT_FALSE(op.Enabled(IDC_NETTEST_RD_UNIT3));
        EXPECT_FALSE(op.Enabled(IDC_NETTEST_RD_UNIT4));
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

// A count above four enumerates the four modules there are room for.
TEST_F(StartUp, AModuleCountOfFiveEnumeratesFourModules)
{
    host.unit_count = 5;
    // Index 3 is the last that fits. It shows as module number 4, since the display counts from
    // one.
    dialog.SetUnitNo(3);
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAreArray(StartUpCalls(4, 3)));
        EXPECT_TRUE(op.Checked(IDC_NETTEST_RD_UNIT4));
        EXPECT_EQ(op.Text(IDC_NETTEST_MODULE_NO), "4");
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(StartUp, AUsableStartModuleOfAnotherNetworkKindIsActivatedWithItsButtonDisabled)
{
    // The button rule is stricter than the start rule: the network kind disables the button, while
    // starting depends on usability. The module is therefore checked, disabled and monitored at
    // once.
    host.modules[0].record.netKind = 1;
    Then([&](Operator& op) {
        EXPECT_TRUE(op.Checked(IDC_NETTEST_RD_UNIT1));
        EXPECT_FALSE(op.Enabled(IDC_NETTEST_RD_UNIT1));
        EXPECT_EQ(host.Count("MonitorStart(20)"), 1);
        ExpectTimerArmed(op);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(StartUp, AStartModuleOfStationTypeSixShowsTheRemoteStatusAndHasNoGroupTarget)
{
    host.modules[0].record.stationType = 6;
    Then([&](Operator& op) {
        EXPECT_TRUE(op.Checked(IDC_NETTEST_RD_UNIT1));
        EXPECT_FALSE(op.Enabled(IDC_NETTEST_RD_UNIT1));
        EXPECT_TRUE(op.Visible(IDC_NETTEST_REMOTE_STATUS));
        EXPECT_EQ(op.Text(IDC_NETTEST_REMOTE_STATUS), "Remote master station: Normal");
        EXPECT_FALSE(op.Enabled(IDC_NETTEST_GROUP));
        ExpectTimerArmed(op);
        op.AdvanceToNextTimer();
    });
    Then([&](Operator& op) {  // the ticks never write it for this type
        // The changed text proves that a tick has run; without that, the unchanged remote status
        // below would show nothing.
        EXPECT_EQ(op.Text(IDC_NETTEST_MON_STATUS), "Monitoring running");
        EXPECT_EQ(op.Text(IDC_NETTEST_REMOTE_STATUS), "Remote master station: Normal");
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(StartUp, AnOrdinaryStationTypeHidesTheRemoteStatusAndOffersTheGroupTarget)
{
    Then([](Operator& op) {
        // The template creates this label visible, so start-up has to hide it for ordinary station
        // types.
        EXPECT_FALSE(op.Visible(IDC_NETTEST_REMOTE_STATUS));
        EXPECT_TRUE(op.Enabled(IDC_NETTEST_GROUP));
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

}  // namespace
}  // namespace nettest_test
