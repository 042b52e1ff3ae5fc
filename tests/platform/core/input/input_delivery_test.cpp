// Input is checked again when the loop delivers it: what was accepted when given, but can no
// longer be taken by the time its turn comes (its control disabled or hidden, a message box opened
// over its dialog by an earlier action, its dialog gone), is dropped.
#include "windows_test.h"

namespace {

using platform::input::Key;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testkit::Operator;

class InputDeliveryTest : public WindowsTest {};

struct LateCase {
    friend void PrintTo(const LateCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    void (*act)(Operator&, TestDialog&);
    bool box_opens;  // an action before the late input opens a message box over the dialog
};

class LateInputTest : public InputDeliveryTest, public testing::WithParamInterface<LateCase> {};

TEST_P(LateInputTest, InputThatCanNoLongerBeTakenWhenItsTurnComesIsDropped)
{
    TestDialog dialog;
    dialog.on_click = [](TestDialog&, int id) {
        if (id == IDC_ASK) AfxMessageBox("Over the dialog");
    };
    dialog.on_user_message = [](TestDialog&, UINT) { AfxMessageBox("Over the dialog"); };
    testkit::Session session;
    session.Then([&](Operator& op) { GetParam().act(op, dialog); })
        .Then([&](Operator& op) {
            EXPECT_EQ(op.MessageBox().has_value(), GetParam().box_opens);
            if (op.MessageBox()) op.Answer(IDOK);
        })
        .Then([&](Operator& op) {
            EXPECT_FALSE(op.Checked(IDC_B));
            EXPECT_EQ(op.Text(IDC_NAME), "");
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    EXPECT_THAT(dialog.events, Not(Contains(Clicked(IDC_B))));
    EXPECT_THAT(dialog.events, Contains("OnCancel"));
}

// Each gives the input, then changes the dialog before the loop delivers it.
void ClickThenDisable(Operator& op, TestDialog& d)
{
    op.Click(IDC_B);
    d.GetDlgItem(IDC_B)->EnableWindow(FALSE);
}
void ClickThenHide(Operator& op, TestDialog& d)
{
    op.Click(IDC_B);
    d.GetDlgItem(IDC_B)->ShowWindow(SW_HIDE);
}
void SpaceThenDisable(Operator& op, TestDialog& d)
{
    d.GotoDlgCtrl(d.GetDlgItem(IDC_B));
    op.PressKey(Key::Space);
    d.GetDlgItem(IDC_B)->EnableWindow(FALSE);
}
void TypeThenDisable(Operator& op, TestDialog& d)
{
    op.TypeInto(IDC_NAME, "late");
    d.GetDlgItem(IDC_NAME)->EnableWindow(FALSE);
}
void ClickBehindABoxFromAClick(Operator& op, TestDialog&)
{
    op.Click(IDC_ASK);
    op.Click(IDC_B);
}
void KeyBehindABoxFromAMessage(Operator& op, TestDialog& d)
{
    d.PostMessage(WM_USER + 1);
    op.PressKey(Key::Enter);  // given to the dialog, not to the box
}

INSTANTIATE_TEST_SUITE_P(Cases, LateInputTest,
                         testing::Values(LateCase{"ClickOnAControlDisabledSince", ClickThenDisable, false},
                                         LateCase{"ClickOnAControlHiddenSince", ClickThenHide, false},
                                         LateCase{"SpaceOnAFocusedButtonDisabledSince", SpaceThenDisable,
                                                  false},
                                         LateCase{"TypingIntoAFieldDisabledSince", TypeThenDisable, false},
                                         LateCase{"ClickBehindAMessageBoxThatAnEarlierClickOpens",
                                                  ClickBehindABoxFromAClick, true},
                                         LateCase{"KeyBehindAMessageBoxThatAnEarlierMessageOpens",
                                                  KeyBehindABoxFromAMessage, true}),
                         [](const testing::TestParamInfo<LateCase>& info) { return info.param.name; });

TEST_F(InputDeliveryTest, KeysGivenToADialogThatEndsFirstNeverReachTheNextOne)
{
    for (int run = 0; run < 2; ++run) {
        TestDialog dialog;
        testkit::Session session;
        session.Then([&](Operator& op) {
            if (run == 0) {
                op.PressKey(Key::Escape);
                op.PressKey(Key::Enter);  // queued behind the key that ends the dialog
            } else {
                EXPECT_THAT(dialog.events, ElementsAre("init"));
                op.PressKey(Key::Escape);
            }
        });
        EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL) << "run " << run;
    }
    EXPECT_THAT(platform::TopLevelWindows(), IsEmpty());
}

}  // namespace
