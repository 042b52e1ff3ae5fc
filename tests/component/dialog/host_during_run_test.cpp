// What a host may do to a running dialog beside DoModal: destroy its window, store a module index
// outside the four, kill the monitoring timer by its identifier.
#include "dialog_fixture.h"

namespace nettest_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

using HostDuringRun = DialogTest;

// The run ends at once and the window goes with its timer. Destroying makes no call to the host,
// so the host, which destroyed the window itself, stops its monitoring itself.
TEST_F(HostDuringRun, DestroyWindowEndsTheRunAndTakesTheWindow)
{
    Then([&](Operator&) {
        host.Take();
        EXPECT_NE(dialog.DestroyWindow(), FALSE);
        EXPECT_EQ(dialog.m_hWnd, nullptr);
        EXPECT_EQ(platform::NextTimerDue(), std::nullopt);
    });
    EXPECT_EQ(Run(), -1);  // the layer's answer for a run whose window went away
    EXPECT_THAT(platform::TopLevelWindows(), testing::IsEmpty());
    EXPECT_THAT(host.Take(), ElementsAre());
    EXPECT_EQ(dialog.DestroyWindow(), FALSE);  // nothing is left to destroy
}

// An index outside the four modules is only stored. The ticks then colour no station and write
// no remote master status, a station is refused for want of a station total, and picking a
// module activates it as from any other module.
TEST_F(HostDuringRun, SetUnitNoOutsideTheModulesOnlyStoresTheIndex)
{
    host.unit_count = 2;
    host.modules[0].record.stationType = 5;
    host.steady_read.data.remoteMasterState = 1;
    Then([&](Operator& op) {
        host.Take();
        dialog.SetUnitNo(7);
        EXPECT_THAT(host.Take(), ElementsAre());
        EXPECT_EQ(op.Text(IDC_NETTEST_MODULE_NO), "1");
        EXPECT_TRUE(op.Checked(IDC_NETTEST_RD_UNIT1));
        op.AdvanceToNextTimer();
    });
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAre("ReadMonitorData(0)"));
        EXPECT_EQ(op.Text(IDC_NETTEST_HOST_STATUS), "Host linking");
        EXPECT_EQ(op.Text(IDC_NETTEST_REMOTE_STATUS), "");
        EXPECT_EQ(op.Text(IDC_NETTEST_MON_STATUS), "Monitoring running");
        for (int id = IDC_NETTEST_STATION1; id <= IDC_NETTEST_STATION64; ++id) {
            EXPECT_EQ(op.Indicator(id).fore_colour, 0xFFFFFFu) << "station " << id - IDC_NETTEST_STATION1 + 1;
        }
        ExpectTimerArmed(op);
        op.Click(IDC_NETTEST_IND_ST);
    });
    Then([](Operator& op) { op.Click(IDC_NETTEST_TESTOK); });
    Then([&](Operator& op) {
        ExpectNotice(op, "The station number exceeds the station total.");
        op.Answer(IDOK);
    });
    Then([&](Operator& op) {
        host.Take();
        op.Click(IDC_NETTEST_RD_UNIT2);
    });
    Then([&](Operator& op) {
        std::vector<std::string> calls = {"IsWideGroupRange", "MonitorStop"};
        const std::vector<std::string> activation = ActivationCalls(1);
        calls.insert(calls.end(), activation.begin(), activation.end());
        EXPECT_THAT(host.Take(), ElementsAreArray(calls));
        EXPECT_EQ(op.Text(IDC_NETTEST_MODULE_NO), "2");
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(dialog.GetCurrentUnitNo(), 1);
}

// The monitoring timer is timer 2. Killed by the host, the ticks stop while monitoring stays on:
// the next test arms the timer again without restarting monitoring, and closing stops it.
TEST_F(HostDuringRun, KillingTimerTwoStopsTheTicksUntilTheNextTest)
{
    Then([&](Operator& op) {
        EXPECT_NE(dialog.KillTimer(2), FALSE);
        EXPECT_EQ(op.NextTimerDue(), std::nullopt);
        host.Take();
        op.Advance(5000ms);
    });
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAre());
        EXPECT_EQ(dialog.m_bMonitoring, TRUE);
        op.Click(IDC_NETTEST_TESTOK);
    });
    Then([&](Operator& op) {
        ExpectNotice(op, "Link start completed.");
        op.Answer(IDOK);
    });
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAre("IsWideGroupRange", "ExecNetTest(1,255,0)"));
        ExpectTimerArmed(op);
        op.AdvanceToNextTimer();
    });
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAre("ReadMonitorData(0)"));
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_THAT(host.Take(), ElementsAre("MonitorStop"));
}

}  // namespace
}  // namespace nettest_test
