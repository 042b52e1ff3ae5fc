// The data exchange: the first load, the fields' length limits and rules, -1 for a group with no
// button checked, a group field that fails on saving and what "Close" then does, and the group
// range asked once per exchange.
#include "dialog_fixture.h"

namespace nettest_test {
namespace {

using testing::ElementsAre;

using DataExchange = DialogTest;

// The host is first asked for the group range by the class library's own loading exchange,
// before start-up sets anything: what the controls show then is the constructor's values.
TEST_F(DataExchange, TheFirstLoadChecksNoButtonAndShowsOneInBothFields)
{
    bool inspected = false;
    host.on_call = [&](const std::string&) {
        if (inspected) {
            return;
        }
        inspected = true;
        for (int id = IDC_NETTEST_LINK_START; id <= IDC_NETTEST_RD_UNIT4; ++id) {
            EXPECT_FALSE(platform::DescribeWindow(platform::FindChild(dialog.m_hWnd, id))->checked) << id;
        }
        for (int id : {IDC_NETTEST_ST_NO, IDC_NETTEST_GROUP_NO}) {
            EXPECT_EQ(platform::DescribeWindow(platform::FindChild(dialog.m_hWnd, id))->text, "1") << id;
        }
    };
    Then([](Operator& op) { op.PressKey(Key::Escape); });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_TRUE(inspected);
}

struct Field {
    friend void PrintTo(const Field& c, std::ostream* os) { *os << c.name; }
    const char* name;
    int id;
    int target_button;
    int wide;
    const char* typed;
    const char* shown;
    int limit;
};

class FieldRules : public DialogTest, public testing::WithParamInterface<Field> {};

TEST_P(FieldRules, TakeOnlyDigitsUpToTheirLimit)
{
    const Field& field = GetParam();
    host.wide_group_range = field.wide;
    Then([&](Operator& op) { op.Click(field.target_button); });
    Then([&](Operator& op) {
        EXPECT_EQ(op.Describe(field.id).edit_limit, field.limit);
        EXPECT_TRUE(op.Describe(field.id).digits_only);
        op.ReplaceText(field.id, field.typed);
    });
    Then([&](Operator& op) {
        EXPECT_EQ(op.Text(field.id), field.shown);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldRules,
    testing::Values(Field{"Station", IDC_NETTEST_ST_NO, IDC_NETTEST_IND_ST, 0, "1x23", "12", 2},
                    Field{"NarrowGroup", IDC_NETTEST_GROUP_NO, IDC_NETTEST_GROUP, 0, "a45", "4", 1},
                    Field{"WideGroup", IDC_NETTEST_GROUP_NO, IDC_NETTEST_GROUP, 1, "456", "45", 2}),
    [](const testing::TestParamInfo<Field>& info) { return std::string(info.param.name); });

// Disabled controls take part like enabled ones; a group without a checked button saves -1.
TEST_F(DataExchange, SavesDisabledControlsAndMinusOneForAGroupWithoutAButton)
{
    host.modules[0].record.netKind = 1;  // the start module's button is checked but disabled
    Then([&](Operator& op) {
        dialog.CheckDlgButton(IDC_NETTEST_LINK_START, 0);
        EXPECT_FALSE(op.Enabled(IDC_NETTEST_RD_UNIT1));
        EXPECT_FALSE(op.Enabled(IDC_NETTEST_ST_NO));
        dialog.SetDlgItemText(IDC_NETTEST_ST_NO, "7");
        host.Take();
        EXPECT_EQ(dialog.UpdateData(TRUE), TRUE);
        EXPECT_THAT(host.Take(), ElementsAre("IsWideGroupRange"));
        EXPECT_EQ(dialog.m_nOperation, -1);
        EXPECT_EQ(dialog.m_nTarget, 0);
        EXPECT_EQ(dialog.m_nUnit, 0);
        EXPECT_EQ(dialog.m_strStationNo, "7");
        dialog.m_strGroupNo = "5";
        EXPECT_EQ(dialog.UpdateData(FALSE), TRUE);
        EXPECT_THAT(host.Take(), ElementsAre("IsWideGroupRange"));
        EXPECT_EQ(op.Text(IDC_NETTEST_GROUP_NO), "5");
        EXPECT_FALSE(op.Checked(IDC_NETTEST_LINK_START));
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

// Two digits typed under the wide range, then the host answers narrow at the save that
// "Close" makes: the exchange fails, the dialog stays open with monitoring already stopped.
TEST_F(DataExchange, AGroupFieldThatFailsOnSavingKeepsTheDialogOpen)
{
    host.wide_group_range = 1;
    Then([](Operator& op) { op.Click(IDC_NETTEST_GROUP); });
    Then([](Operator& op) { op.ReplaceText(IDC_NETTEST_GROUP_NO, "12"); });
    Then([&](Operator& op) {
        host.wide_group_range = 0;
        host.Take();
        op.Click(IDOK);
    });
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAre("MonitorStop", "IsWideGroupRange"));
        ASSERT_TRUE(op.MessageBox().has_value());  // the class library's own message
        op.Answer(IDOK);
    });
    Then([&](Operator& op) {
        EXPECT_EQ(op.FocusId(), IDC_NETTEST_GROUP_NO);
        const platform::WindowInfo field = op.Describe(IDC_NETTEST_GROUP_NO);
        EXPECT_EQ(field.selection_start, 0);
        EXPECT_EQ(field.selection_end, 2);
        EXPECT_EQ(dialog.m_strGroupNo, "12");
        EXPECT_EQ(dialog.m_bMonitoring, FALSE);
        EXPECT_EQ(op.NextTimerDue(), std::nullopt);
        op.PressKey(Key::Escape);  // the cancel path exchanges nothing and stops nothing
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_THAT(host.Take(), ElementsAre());
}

// A save that fails at the station field ends before the group range is asked: the radio
// groups before it are saved, the group field after it is not.
TEST_F(DataExchange, AnExchangeThatFailsAtTheStationFieldDoesNotAskTheGroupRange)
{
    Then([](Operator& op) { op.Click(IDC_NETTEST_LINK_STOP); });
    Then([](Operator& op) { op.Click(IDC_NETTEST_ALL_ST); });
    Then([&](Operator& op) {
        dialog.SetDlgItemText(IDC_NETTEST_ST_NO, "123");  // longer than a person could type
        dialog.SetDlgItemText(IDC_NETTEST_GROUP_NO, "5");
        host.Take();
        op.Click(IDOK);
    });
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAre("MonitorStop"));
        ASSERT_TRUE(op.MessageBox().has_value());
        op.Answer(IDOK);
    });
    Then([&](Operator& op) {
        EXPECT_EQ(op.FocusId(), IDC_NETTEST_ST_NO);
        EXPECT_EQ(dialog.m_nOperation, 1);
        EXPECT_EQ(dialog.m_nTarget, 3);
        EXPECT_EQ(dialog.m_nUnit, 0);
        EXPECT_EQ(dialog.m_strStationNo, "123");
        EXPECT_EQ(dialog.m_strGroupNo, "1");
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

}  // namespace
}  // namespace nettest_test
