// The variant dialog handles every message as the Network test dialog does: its ticks, its target
// and module buttons and its tests, and it shows its own network name on every module it activates.
#include "dialog_fixture.h"

namespace nettest_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The steps are queued here and run one by one inside RunDialog, so host and variant must outlive
// that call.
TEST_F(DialogTest, TheVariantTicksRunsTestsAndSwitchesModules)
{
    host.unit_count = 2;
    // With a total of 4, station 3 passes the check against the total and station 4 is the last in
    // range.
    host.modules[0].total = 4;
    host.modules[1].record.networkNo = 9;
    GCNetNwTestDlg_VirezoZidad variant(&host, nullptr);
    Then([&](Operator& op) {
        host.Take();
        op.AdvanceToNextTimer();
    });
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAre("ReadMonitorData(0)"));
        // COLORREF keeps red in the low byte, so this is full blue and green without red: cyan.
        EXPECT_EQ(op.Indicator(IDC_NETTEST_STATION4).back_colour, 0xFFFF00u);
        EXPECT_EQ(op.Text(IDC_NETTEST_MON_STATUS), "Monitoring running");
        op.Click(IDC_NETTEST_IND_ST);
    });
    Then([](Operator& op) {
        EXPECT_TRUE(op.Enabled(IDC_NETTEST_ST_NO));
        op.ReplaceText(IDC_NETTEST_ST_NO, "3");
    });
    Then([&](Operator& op) {
        host.Take();
        op.Click(IDC_NETTEST_TESTOK);
    });
    Then([&](Operator& op) {
        ExpectNotice(op, "Link start completed.");
        // The handler's saving exchange and the station check's each ask the range once; the
        // request is then target 1, station 3, operation 0.
        EXPECT_THAT(host.Take(), ElementsAre("IsWideGroupRange", "IsWideGroupRange", "ExecNetTest(1,3,0)"));
        op.Answer(IDOK);
    });
    Then([&](Operator& op) {
        ExpectTimerArmed(op);
        host.Take();
        op.Click(IDC_NETTEST_RD_UNIT2);
    });
    Then([&](Operator& op) {
        // The comparison is ordered: monitoring has to stop before the activation calls for module
        // index 1 begin.
        std::vector<std::string> calls = {"IsWideGroupRange", "MonitorStop"};
        const std::vector<std::string> activation = ActivationCalls(1);
        calls.insert(calls.end(), activation.begin(), activation.end());
        EXPECT_THAT(host.Take(), ElementsAreArray(calls));
        EXPECT_EQ(op.Text(IDC_NETTEST_NETWORK), "Variant network");
        EXPECT_EQ(op.Text(IDC_NETTEST_NETWORK_NO), "9");
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(RunDialog(variant), IDCANCEL);
    // Indexes start at 0, so the second module's button gives 1, and closing the dialog keeps it.
    EXPECT_EQ(variant.GetCurrentUnitNo(), 1);
}

}  // namespace
}  // namespace nettest_test
