// The dialog under the keyboard, as it behaves in a Windows dialog: Tab visits the tab stops and
// checks each radio button it reaches; the arrows move within a group of the template, whatever
// the kind of its controls, so the module group runs on over "Execute test" and "Close"; the
// captions have no mnemonics, so Alt and a letter do nothing.
#include "dialog_fixture.h"

namespace nettest_test {
namespace {

constexpr int kClose = IDOK;

class KeyboardTest : public DialogTest {
protected:
    KeyboardTest() { host.unit_count = 4; }

    // The checked buttons of the three radio groups.
    static std::vector<int> CheckedButtons(Operator& op)
    {
        std::vector<int> checked;
        for (int id = IDC_NETTEST_LINK_START; id <= IDC_NETTEST_RD_UNIT4; ++id) {
            if (op.Checked(id)) checked.push_back(id);
        }
        return checked;
    }
};

// Tab visits the tab stops in creation order; each radio button it reaches checks itself, so the
// target buttons on the way leave both number fields disabled ("All stations" comes last) and
// Tab passes over them; each module button switches the module.
TEST_F(KeyboardTest, TabVisitsTheTabStopsAndChecksEachRadioButtonItReaches)
{
    const std::vector<int> order = {1278, 1279, 1280, 1281, 1282,   1283, 1284,
                                    1285, 1286, 1287, 1302, kClose, 1277, 1278};
    std::vector<int> visited;
    std::vector<int> unchecked_on_arrival;
    Then([](Operator& op) {
        EXPECT_EQ(op.FocusId(), IDC_NETTEST_LINK_START);
        op.PressKey(Key::Tab);
    });
    for (std::size_t i = 0; i < order.size(); ++i) {
        Then([&, i](Operator& op) {
            const int focus = op.FocusId();
            visited.push_back(focus);
            if (op.Describe(focus).kind == platform::WindowKind::RadioButton && !op.Checked(focus))
                unchecked_on_arrival.push_back(focus);
            op.PressKey(i + 1 < order.size() ? Key::Tab : Key::Escape);
        });
    }
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(visited, order);
    EXPECT_THAT(unchecked_on_arrival, testing::IsEmpty());
    EXPECT_EQ(dialog.m_nUnit, 3);  // the last module button reached
}

struct ArrowCase {
    friend void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::vector<int> clicks;  // given first, one a step
    int focus;                // then the focus is placed there
    Key key;
    int expected_focus;
    std::vector<int> expected_checked;  // of the three groups, after the key
};

class ArrowTest : public KeyboardTest, public testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowTest, TheArrowsMoveWithinTheTemplatesGroups)
{
    const ArrowCase& c = GetParam();
    for (int id : c.clicks) Then([id](Operator& op) { op.Click(id); });
    Then([&](Operator& op) {
        dialog.GotoDlgCtrl(dialog.GetDlgItem(c.focus));
        op.PressKey(c.key);
    });
    Then([&](Operator& op) {
        EXPECT_EQ(op.FocusId(), c.expected_focus);
        EXPECT_EQ(CheckedButtons(op), c.expected_checked);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowTest,
    testing::Values(
        ArrowCase{"UpOnModule1GoesToCloseAndKeepsTheModule", {}, 1284, Key::Up, kClose, {1277, 1280, 1284}},
        ArrowCase{"DownOnModule4GoesToExecuteTest", {1287}, 1287, Key::Down, 1302, {1277, 1280, 1287}},
        ArrowCase{"RightOnExecuteTestGoesToClose", {}, 1302, Key::Right, kClose, {1277, 1280, 1284}},
        ArrowCase{"RightOnCloseWrapsToModule1", {1286}, kClose, Key::Right, 1284, {1277, 1280, 1284}},
        ArrowCase{"DownOnForceLinkStartWrapsToLinkStart", {1279}, 1279, Key::Down, 1277, {1277, 1280, 1284}},
        ArrowCase{
            "DownOnSpecifiedStationChecksSpecifiedGroup", {1281}, 1281, Key::Down, 1282, {1277, 1282, 1284}},
        ArrowCase{
            "DownOnAllStationsPassesTheDisabledFields", {1283}, 1283, Key::Down, 1280, {1277, 1280, 1284}},
        ArrowCase{"UpOnHostWrapsToAllStations", {}, 1280, Key::Up, 1283, {1277, 1283, 1284}},
        ArrowCase{"TheStationFieldKeepsTheArrows", {1281}, 1288, Key::Down, 1288, {1277, 1281, 1284}}),
    [](const testing::TestParamInfo<ArrowCase>& info) { return info.param.name; });

// From the keyboard, the station field is reached backwards from the module group: Shift+Tab gives it
// the focus with its text selected, so typing replaces the text.
TEST_F(KeyboardTest, ShiftTabReachesTheStationFieldWithItsTextSelected)
{
    Then([](Operator& op) { op.Click(IDC_NETTEST_IND_ST); });
    Then([&](Operator& op) {
        dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_NETTEST_RD_UNIT1));
        op.PressKey(Key::Tab, true);
    });
    Then([](Operator& op) {
        EXPECT_EQ(op.FocusId(), IDC_NETTEST_ST_NO);
        const platform::WindowInfo field = op.Describe(IDC_NETTEST_ST_NO);
        EXPECT_EQ(field.selection_start, 0);
        EXPECT_EQ(field.selection_end, 1);
        op.Type("5");
    });
    Then([](Operator& op) {
        EXPECT_EQ(op.Text(IDC_NETTEST_ST_NO), "5");
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

// No caption of the template marks a mnemonic: Alt with any of their letters, or a letter alone
// off the number fields, moves nothing and clicks nothing.
TEST_F(KeyboardTest, TheCaptionsHaveNoMnemonics)
{
    const std::u32string letters = U"lsfhgamecnx";
    for (char32_t letter : letters) {
        Then([letter](Operator& op) {
            op.PressAlt(letter);
            op.PressCharacter(letter);
        });
    }
    Then([&](Operator& op) {
        EXPECT_EQ(op.FocusId(), IDC_NETTEST_LINK_START);
        EXPECT_EQ(CheckedButtons(op), (std::vector<int>{1277, 1280, 1284}));
        EXPECT_FALSE(op.MessageBox().has_value());
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_THAT(host.calls, testing::Not(testing::Contains(testing::HasSubstr("ExecNetTest"))));
}

}  // namespace
}  // namespace nettest_test
