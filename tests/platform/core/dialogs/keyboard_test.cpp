// The keyboard as a person meets it in a dialog and in a message box: Tab order, Enter, Esc, the
// close box, arrow keys within a radio group and Space on a button.
#include "windows_test.h"

namespace {

using platform::input::Key;
using testing::Contains;
using testing::ElementsAre;
using testkit::Operator;

class KeyboardTest : public WindowsTest {};

TEST_F(KeyboardTest, TabVisitsEveryTabStopInCreationOrderAndWraps)
{
    TestDialog dialog;
    const std::vector<int> order = {IDC_A, IDC_B,    IDC_NUMBER, IDC_C,    IDC_ASK, IDC_D,
                                    IDC_E, IDC_NAME, IDOK,       IDCANCEL, IDC_A};
    testkit::Session session;
    for (std::size_t i = 0; i < order.size(); ++i) {
        session.Then([&, i](Operator& op) {
            EXPECT_EQ(op.FocusId(), order[i]) << "after " << i << " presses of Tab";
            op.PressKey(Key::Tab, /*shift=*/i + 1 == order.size());
        });
    }
    session.Then([](Operator& op) {
        EXPECT_EQ(op.FocusId(), IDCANCEL);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
}

TEST_F(KeyboardTest, TabPassesOverDisabledAndHiddenControlsAndSelectsAnEditsText)
{
    TestDialog dialog;
    dialog.on_init = [](TestDialog& d) {
        d.GetDlgItem(IDC_B)->EnableWindow(FALSE);
        d.GetDlgItem(IDC_C)->ShowWindow(SW_HIDE);
        d.SetDlgItemText(IDC_NUMBER, "42");
        return TRUE;
    };
    testkit::Session session;
    session.Then([](Operator& op) { op.PressKey(Key::Tab); })
        .Then([](Operator& op) {
            EXPECT_EQ(op.FocusId(), IDC_NUMBER);
            const platform::WindowInfo field = op.Describe(IDC_NUMBER);
            EXPECT_EQ(field.selection_start, 0);
            EXPECT_EQ(field.selection_end, 2);
            op.PressKey(Key::Tab);
        })
        .Then([](Operator& op) {
            EXPECT_EQ(op.FocusId(), IDC_ASK);
            op.PressKey(Key::Tab, true);
        })
        .Then([](Operator& op) {
            EXPECT_EQ(op.FocusId(), IDC_NUMBER);
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
}

struct EnterCase {
    friend void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    UINT template_id;
    int focus;
    bool disable_ok;
    const char* expected_event;  // nullptr: Enter does nothing
    bool ends;
};

class EnterTest : public KeyboardTest, public testing::WithParamInterface<EnterCase> {};

TEST_P(EnterTest, EnterGoesToTheFocusedPushButtonElseTheDefaultOneElseIdok)
{
    const EnterCase& c = GetParam();
    TestDialog dialog(c.template_id);
    dialog.on_init = [&c](TestDialog& d) {
        if (c.disable_ok) d.GetDlgItem(IDOK)->EnableWindow(FALSE);
        d.GotoDlgCtrl(d.GetDlgItem(c.focus));
        return FALSE;
    };
    testkit::Session session;
    session.Then([](Operator& op) { op.PressKey(Key::Enter); });
    if (!c.ends) {
        session.Then([](Operator& op) { op.PressKey(Key::Escape); });
    }
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), c.ends ? IDOK : IDCANCEL);
    std::vector<std::string> expected = {"init"};
    if (c.expected_event != nullptr) expected.emplace_back(c.expected_event);
    if (!c.ends) expected.emplace_back("OnCancel");
    expected.emplace_back("destroy shown");
    EXPECT_EQ(dialog.events, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnterTest,
    testing::Values(EnterCase{"EditWithDefaultButton", IDD_FORM, IDC_NAME, false, "OnOK", true},
                    EnterCase{"FocusedPushButton", IDD_FORM, IDC_ASK, false, "clicked 220", false},
                    EnterCase{"RadioButtonWithDefaultButton", IDD_FORM, IDC_B, false, "OnOK", true},
                    EnterCase{"DisabledDefaultButton", IDD_FORM, IDC_NAME, true, nullptr, false},
                    EnterCase{"NoDefaultButton", IDD_PLAIN, IDC_NAME, false, "OnOK", true},
                    EnterCase{"FocusedPushButtonWithoutDefault", IDD_PLAIN, IDC_GO, false, "clicked 221",
                              false}),
    [](const testing::TestParamInfo<EnterCase>& info) { return info.param.name; });

TEST_F(KeyboardTest, EscapeAndTheCloseBoxCancel)
{
    for (const bool close_box : {false, true}) {
        TestDialog dialog;
        testkit::Session session;
        session.Then([close_box](Operator& op) {
            if (close_box) {
                op.CloseBox();
            } else {
                op.PressKey(Key::Escape);
            }
        });
        EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
        EXPECT_THAT(dialog.events, ElementsAre("init", "OnCancel", "destroy shown"));
    }
}

TEST_F(KeyboardTest, ArrowKeysMoveWithinTheRadioGroupCheckingAndClicking)
{
    TestDialog dialog;
    dialog.on_init = [](TestDialog& d) {
        d.CheckDlgButton(IDC_D, 1);
        return TRUE;
    };
    auto expect_only_checked = [](Operator& op, int id) {
        for (int button : {IDC_A, IDC_B, IDC_C}) EXPECT_EQ(op.Checked(button), button == id) << button;
        EXPECT_TRUE(op.Checked(IDC_D));  // another group
        EXPECT_EQ(op.FocusId(), id);
    };
    testkit::Session session;
    session.Then([](Operator& op) { op.PressKey(Key::Down); })
        .Then([&](Operator& op) {
            expect_only_checked(op, IDC_B);
            op.PressKey(Key::Right);  // over the edit and nothing else in between
        })
        .Then([&](Operator& op) {
            expect_only_checked(op, IDC_C);
            op.PressKey(Key::Down);  // past the push button, back to the start
        })
        .Then([&](Operator& op) {
            expect_only_checked(op, IDC_A);
            dialog.GetDlgItem(IDC_C)->EnableWindow(FALSE);
            op.PressKey(Key::Up);
        })
        .Then([&](Operator& op) {
            expect_only_checked(op, IDC_B);
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    EXPECT_THAT(dialog.events, ElementsAre("init", Clicked(IDC_B), Clicked(IDC_C), Clicked(IDC_A),
                                           Clicked(IDC_B), "OnCancel", "destroy shown"));
}

TEST_F(KeyboardTest, SpaceClicksTheFocusedButton)
{
    TestDialog dialog;
    testkit::Session session;
    session
        .Then([](Operator& op) { op.PressKey(Key::Space); })  // on "A", the first tab stop
        .Then([](Operator& op) {
            EXPECT_TRUE(op.Checked(IDC_A));
            op.Click(IDC_NAME);
        })
        .Then([](Operator& op) { op.PressKey(Key::Space); })  // an edit takes no click
        .Then([](Operator& op) { op.PressKey(Key::Escape); });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    EXPECT_THAT(dialog.events, ElementsAre("init", Clicked(IDC_A), "OnCancel", "destroy shown"));
}

struct BoxKeysCase {
    friend void PrintTo(const BoxKeysCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    UINT type;
    std::vector<Key> keys;
    bool close_box;
    int answer;  // what the box answers; after the keys, a box still open is answered with IDNO
};

class MessageBoxKeysTest : public KeyboardTest, public testing::WithParamInterface<BoxKeysCase> {};

TEST_P(MessageBoxKeysTest, MessageBoxesAnswerTheirKeysAsTheirStyleSays)
{
    const BoxKeysCase& c = GetParam();
    TestDialog dialog;
    int answer = 0;
    dialog.on_click = [&](TestDialog&, int) { answer = AfxMessageBox("Question", c.type); };
    testkit::Session session;
    session.Then([](Operator& op) { op.Click(IDC_ASK); });
    for (Key key : c.keys) session.Then([key](Operator& op) { op.PressKey(key); });
    if (c.close_box) session.Then([](Operator& op) { op.CloseBox(); });
    session.Then([&](Operator& op) {
        if (op.MessageBox()) op.Answer(IDNO);
    });
    session.Then([&](Operator& op) {
        EXPECT_EQ(answer, c.answer);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxKeysTest,
    testing::Values(BoxKeysCase{"OkEscape", MB_OK, {Key::Escape}, false, IDOK},
                    BoxKeysCase{"OkCloseBox", MB_OK | MB_ICONINFORMATION, {}, true, IDOK},
                    BoxKeysCase{"OkCancelEscape", MB_OKCANCEL, {Key::Escape}, false, IDCANCEL},
                    BoxKeysCase{"YesNoEscapeDoesNothing", MB_YESNO, {Key::Escape}, false, IDNO},
                    BoxKeysCase{"YesNoEnterTakesTheFirst", MB_YESNO, {Key::Enter}, false, IDYES},
                    BoxKeysCase{"YesNoTabThenEnter", MB_YESNO, {Key::Tab, Key::Enter}, false, IDNO},
                    BoxKeysCase{"YesNoTabThenSpace", MB_YESNO, {Key::Tab, Key::Space}, false, IDNO}),
    [](const testing::TestParamInfo<BoxKeysCase>& info) { return info.param.name; });

}  // namespace

// Alt with a letter picks the control whose caption marks it, whatever its case; a label marks the
// control after it. A letter nothing marks, or a control a person could not click, is refused.
TEST_F(KeyboardTest, AltWithALetterClicksTheControlItsCaptionMarks)
{
    TestDialog dialog;
    dialog.on_init = [](TestDialog& d) {
        d.SetDlgItemText(IDC_LABEL, "&Choose");
        d.SetDlgItemText(IDC_B, "&Bee");
        d.SetDlgItemText(IDC_C, "Sea && &sky");
        return TRUE;
    };
    using platform::input::PressMnemonic;
    testkit::Session session;
    session.Then([](Operator&) { EXPECT_TRUE(PressMnemonic(U'b')); })
        .Then([](Operator& op) {
            EXPECT_TRUE(op.Checked(IDC_B));
            EXPECT_EQ(op.FocusId(), IDC_B);
            EXPECT_TRUE(PressMnemonic(U'C'));
        })
        .Then([](Operator& op) {
            EXPECT_TRUE(op.Checked(IDC_A));
            EXPECT_TRUE(PressMnemonic(U's'));
        })
        .Then([&](Operator& op) {
            EXPECT_TRUE(op.Checked(IDC_C));
            EXPECT_EQ(PressMnemonic(U'x').refusal, "no control of the window in front is marked with Alt+x");
            EXPECT_FALSE(PressMnemonic(U'&'));
            dialog.GetDlgItem(IDC_B)->EnableWindow(FALSE);
            EXPECT_FALSE(PressMnemonic(U'b'));
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    EXPECT_THAT(dialog.events, ElementsAre("init", Clicked(IDC_B), Clicked(IDC_A), Clicked(IDC_C), "OnCancel",
                                           "destroy shown"));
}
