// The keyboard as a person meets it in a dialog and in a message box: Tab order, Enter, Esc, the
// close box, arrow keys within a group, mnemonics and Space on a button.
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
    // The controls in the order Tab should reach them. IDC_A is listed again at the end to show
    // the wrap from IDCANCEL to the first tab stop.
    const std::vector<int> order = {IDC_A, IDC_B,    IDC_NUMBER, IDC_C,    IDC_ASK, IDC_D,
                                    IDC_E, IDC_NAME, IDOK,       IDCANCEL, IDC_A};
    testkit::Session session;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // i is captured by value because the steps run after the loop has ended. order is still
        // alive then and can be taken by reference.
        session.Then([&, i](Operator& op) {
            EXPECT_EQ(op.FocusId(), order[i]) << "after " << i << " presses of Tab";
            // All presses but the last go forward. The last one, made on the second IDC_A, holds
            // Shift, so the closing step also checks the wrap backwards to IDCANCEL.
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
    // IDC_B follows IDC_A and is disabled; IDC_C follows IDC_NUMBER and is hidden. One Tab from
    // IDC_A must thus reach IDC_NUMBER and the next IDC_ASK, and Shift+Tab must pass over the
    // hidden button on the way back.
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
            // "42" has two characters, so 0 to 2 is the whole text.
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

// One situation for Enter. ends says whether Enter itself closes the dialog, and it decides both
// the expected result and whether the test has to close the dialog with Escape.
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
    // The focus must be on the control of the case before Enter arrives. FALSE keeps it there;
    // with TRUE the dialog would place its default focus.
    dialog.on_init = [&c](TestDialog& d) {
        if (c.disable_ok) d.GetDlgItem(IDOK)->EnableWindow(FALSE);
        d.GotoDlgCtrl(d.GetDlgItem(c.focus));
        return FALSE;
    };
    testkit::Session session;
    session.Then([](Operator& op) { op.PressKey(Key::Enter); });
    // Where Enter leaves the dialog open, Escape has to close it, or DoModal would not return.
    if (!c.ends) {
        session.Then([](Operator& op) { op.PressKey(Key::Escape); });
    }
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), c.ends ? IDOK : IDCANCEL);
    // The whole log is compared, so a second or unwanted notification fails the test too. For
    // FocusedPushButton it is "init", "clicked 220", "OnCancel", "destroy shown"; for
    // DisabledDefaultButton the entry in the middle is absent.
    std::vector<std::string> expected = {"init"};
    if (c.expected_event != nullptr) expected.emplace_back(c.expected_event);
    if (!c.ends) expected.emplace_back("OnCancel");
    expected.emplace_back("destroy shown");
    EXPECT_EQ(dialog.events, expected);
}

// The numbers in "clicked 220" and "clicked 221" are the ids of IDC_ASK and IDC_GO written out, so
// they must change with the ids. In DisabledDefaultButton Enter does not fall back to IDOK: that
// happens only where the dialog has no default button, as in NoDefaultButton.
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
    // Both ways of cancelling get a new dialog and session, so the logs stay apart and must come
    // out identical.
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

// The keys dialog as a case starts it: "Red" checked, "abc" in the name field, some controls
// disabled, the focus placed by the program (which clicks nothing).
struct KeysStart {
    // May name a radio button that is not checked: focus placed by the program leaves the checks
    // alone.
    int focus;
    std::vector<int> disabled;
};

// Only stores the start. It takes effect when DoModal calls on_init, so it must be called before
// the dialog runs.
void StartKeysDialog(TestDialog& dialog, const KeysStart& start)
{
    // start is copied into the closure because callers pass a temporary that is gone by the time
    // on_init runs.
    dialog.on_init = [start](TestDialog& d) {
        // Checking by program is not logged as a click, so the expected logs hold only what the
        // keys caused.
        d.CheckDlgButton(IDC_A, 1);
        d.SetDlgItemText(IDC_NAME, "abc");
        for (int id : start.disabled) d.GetDlgItem(id)->EnableWindow(FALSE);
        // Moves the focus as the dialog does, which selects an edit's text: with the focus on
        // IDC_NAME, "abc" is selected and the next typed letter replaces it.
        d.GotoDlgCtrl(d.GetDlgItem(start.focus));
        return FALSE;
    };
}

// Keeps the order of the ids it is given. Comparing the result with a list of one id proves both
// that this button is checked and that the others asked about are not.
std::vector<int> CheckedOf(Operator& op, std::initializer_list<int> ids)
{
    std::vector<int> checked;
    for (int id : ids) {
        if (op.Checked(id)) checked.push_back(id);
    }
    return checked;
}

// One arrow key pressed in the keys dialog, with what it should do to the focus, the log and the
// checked button. These are stated separately because the focus can move without a click.
struct ArrowCase {
    friend void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    int start_focus;
    std::vector<int> disabled;
    Key key;
    int focus;                         // where the focus is after the key
    std::vector<std::string> clicked;  // what the dialog heard
    int checked;                       // the checked button of the colour group
};

class ArrowTest : public KeyboardTest, public testing::WithParamInterface<ArrowCase> {};

// The arrows move to the previous or next control of the group that can take the focus, whatever
// its kind, wrapping within the group; a radio button reached so checks itself and tells the
// dialog; an edit keeps the arrows for its caret.
TEST_P(ArrowTest, ArrowsMoveWithinTheGroupWhateverTheControl)
{
    const ArrowCase& c = GetParam();
    TestDialog dialog(IDD_KEYS);
    StartKeysDialog(dialog, {c.start_focus, c.disabled});
    testkit::Session session;
    session.Then([&c](Operator& op) { op.PressKey(c.key); }).Then([&c](Operator& op) {
        EXPECT_EQ(op.FocusId(), c.focus);
        // IDC_A is checked at the start, so a case that expects IDC_A here says that the key
        // changed no check.
        EXPECT_EQ(CheckedOf(op, {IDC_A, IDC_B, IDC_C}), std::vector<int>{c.checked});
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    // The clicks are placed between opening and cancelling, and the log must match exactly. An
    // empty clicked list therefore demands that the dialog heard nothing.
    std::vector<std::string> expected = {"init"};
    expected.insert(expected.end(), c.clicked.begin(), c.clicked.end());
    expected.insert(expected.end(), {"OnCancel", "destroy shown"});
    EXPECT_EQ(dialog.events, expected);
}

// IDC_A, IDC_B, IDC_C and the push button IDC_GO form one ring. Down from IDC_C reaches IDC_GO and
// clicks nothing, as a push button is only focused. Right from IDC_GO reaches IDC_A, which is
// already checked and so reports no click. Left from IDC_GO reaches the unchecked IDC_C, which
// checks itself and reports it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowTest,
    testing::Values(
        ArrowCase{"DownChecksTheNextRadioButton", IDC_A, {}, Key::Down, IDC_B, {Clicked(IDC_B)}, IDC_B},
        ArrowCase{"RightPassesOverADisabledOne", IDC_A, {IDC_B}, Key::Right, IDC_C, {Clicked(IDC_C)}, IDC_C},
        ArrowCase{"DownFromTheLastRadioButtonGoesToThePushButton", IDC_C, {}, Key::Down, IDC_GO, {}, IDC_A},
        ArrowCase{
            "UpFromTheFirstWrapsToThePushButtonAndClicksNothing", IDC_A, {}, Key::Up, IDC_GO, {}, IDC_A},
        ArrowCase{"RightFromThePushButtonWrapsToTheGroupsStart", IDC_GO, {}, Key::Right, IDC_A, {}, IDC_A},
        ArrowCase{"LeftFromThePushButtonChecksTheLastRadioButton",
                  IDC_GO,
                  {},
                  Key::Left,
                  IDC_C,
                  {Clicked(IDC_C)},
                  IDC_C},
        ArrowCase{"AControlAloneInItsGroupKeepsTheFocus", IDC_BOLD, {}, Key::Down, IDC_BOLD, {}, IDC_A},
        ArrowCase{"PushButtonsOfAGroupTakeTurns", IDOK, {}, Key::Right, IDCANCEL, {}, IDC_A},
        ArrowCase{"AnEditKeepsTheArrows", IDC_NAME, {}, Key::Down, IDC_NAME, {}, IDC_A}),
    [](const testing::TestParamInfo<ArrowCase>& info) { return info.param.name; });

// In the form, the radio group holds an edit between its buttons: the arrows reach it too, and
// it comes with its text selected, as the keyboard gives the focus.
TEST_F(KeyboardTest, AnArrowIntoAnEditSelectsItsText)
{
    TestDialog dialog;
    dialog.on_init = [](TestDialog& d) {
        d.SetDlgItemText(IDC_NUMBER, "42");
        // IDC_B is the button just before the edit in creation order, so one Right has to land in
        // the edit.
        d.GotoDlgCtrl(d.GetDlgItem(IDC_B));
        return FALSE;
    };
    testkit::Session session;
    session.Then([](Operator& op) { op.PressKey(Key::Right); }).Then([](Operator& op) {
        EXPECT_EQ(op.FocusId(), IDC_NUMBER);
        EXPECT_EQ(op.Describe(IDC_NUMBER).selection_start, 0);
        EXPECT_EQ(op.Describe(IDC_NUMBER).selection_end, 2);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    // No click is logged: the focus set by the program did not click IDC_B, and reaching the edit
    // clicks nothing either.
    EXPECT_THAT(dialog.events, ElementsAre("init", "OnCancel", "destroy shown"));
}

// Tab to an unchecked automatic radio button checks it and tells the dialog, as the arrows do; one
// already checked is only focused.
TEST_F(KeyboardTest, TabToAnAutomaticRadioButtonChecksIt)
{
    TestDialog dialog(IDD_KEYS);
    // Starts on the name field, from which the next Tab reaches IDC_A, the button that is already
    // checked.
    StartKeysDialog(dialog, {IDC_NAME, {}});
    testkit::Session session;
    session.Then([](Operator& op) { op.PressKey(Key::Tab); })
        .Then([](Operator& op) {
            EXPECT_EQ(op.FocusId(), IDC_A);  // checked already
            op.PressKey(Key::Tab);
        })
        .Then([](Operator& op) {
            EXPECT_EQ(op.FocusId(), IDC_B);
            EXPECT_EQ(CheckedOf(op, {IDC_A, IDC_B, IDC_C}), std::vector<int>{IDC_B});
            // Going back with Shift+Tab finds IDC_A unchecked by now, since IDC_B took the check.
            // This time it is checked again and reported.
            op.PressKey(Key::Tab, true);
        })
        .Then([](Operator& op) {
            EXPECT_EQ(CheckedOf(op, {IDC_A, IDC_B, IDC_C}), std::vector<int>{IDC_A});
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    // Three arrivals but two clicks: the first one, on the checked IDC_A, must leave no entry.
    EXPECT_THAT(dialog.events,
                ElementsAre("init", Clicked(IDC_B), Clicked(IDC_A), "OnCancel", "destroy shown"));
}

// One letter pressed in the keys dialog. It can move the focus, click a control or be typed, and
// focus, clicked and name_text tell these outcomes apart.
struct MnemonicCase {
    friend void PrintTo(const MnemonicCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    KeysStart start;
    char32_t character;
    bool alt;
    int focus;
    std::vector<std::string> clicked;
    const char* name_text;  // the name field's text after the key
};

class MnemonicTest : public KeyboardTest, public testing::WithParamInterface<MnemonicCase> {};

// A letter with Alt, or alone where the focus is not on an edit, goes to the control whose text
// has "&" before it: a button is focused and clicked, a label hands the focus to the control after
// it; a letter that several controls share only moves the focus on to the next of them.
TEST_P(MnemonicTest, ALetterGoesToTheControlItMarks)
{
    const MnemonicCase& c = GetParam();
    TestDialog dialog(IDD_KEYS);
    StartKeysDialog(dialog, c.start);
    testkit::Session session;
    // The letter is sent as a character, so its case is kept and the dialog has to match "G" and
    // "g" itself.
    session.Then([&c](Operator& op) { op.PressCharacter(c.character, {.alt = c.alt}); })
        .Then([&c](Operator& op) {
            EXPECT_EQ(op.FocusId(), c.focus);
            // Shows whether the letter was typed. A mnemonic must leave "abc" as it was, even
            // where the focus moves to this field.
            EXPECT_EQ(op.Text(IDC_NAME), c.name_text);
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    std::vector<std::string> expected = {"init"};
    expected.insert(expected.end(), c.clicked.begin(), c.clicked.end());
    expected.insert(expected.end(), {"OnCancel", "destroy shown"});
    EXPECT_EQ(dialog.events, expected);
}

// In ALetterAloneIsTypedIntoAnEdit the result is "g" and not "abcg", because the starting focus
// selected the text. IDC_C and IDC_BOLD share "b": from IDC_A the focus goes on to IDC_C, a radio
// button that checks itself when the keyboard reaches it, hence the click. From IDC_C it goes on
// to the check box IDC_BOLD, which is only focused. With IDC_B disabled, its letter leaves the
// focus on IDC_A.
INSTANTIATE_TEST_SUITE_P(
    Cases, MnemonicTest,
    testing::Values(
        MnemonicCase{
            "AltLetterClicksARadioButton", {IDC_NAME, {}}, U'g', true, IDC_B, {Clicked(IDC_B)}, "abc"},
        MnemonicCase{
            "TheCaseOfTheLetterDoesNotMatter", {IDC_NAME, {}}, U'G', true, IDC_B, {Clicked(IDC_B)}, "abc"},
        MnemonicCase{"ALetterAloneIsTypedIntoAnEdit", {IDC_NAME, {}}, U'g', false, IDC_NAME, {}, "g"},
        MnemonicCase{
            "ALetterAloneIsAMnemonicOffAnEdit", {IDC_A, {}}, U'g', false, IDC_B, {Clicked(IDC_B)}, "abc"},
        MnemonicCase{"APushButtonIsClicked", {IDC_A, {}}, U'o', true, IDC_GO, {Clicked(IDC_GO)}, "abc"},
        MnemonicCase{"ALabelHandsTheFocusToTheControlAfterIt", {IDC_A, {}}, U'n', true, IDC_NAME, {}, "abc"},
        MnemonicCase{"ASharedLetterGoesToTheNextAfterTheFocus",
                     {IDC_A, {}},
                     U'b',
                     true,
                     IDC_C,
                     {Clicked(IDC_C)},
                     "abc"},
        MnemonicCase{"ASharedLetterOnlyFocusesACheckBox", {IDC_C, {}}, U'b', true, IDC_BOLD, {}, "abc"},
        MnemonicCase{"ADisabledControlHasNoMnemonic", {IDC_A, {IDC_B}}, U'g', true, IDC_A, {}, "abc"},
        MnemonicCase{"ADoubledAmpersandIsNoMnemonic", {IDC_A, {}}, U'c', true, IDC_A, {}, "abc"},
        MnemonicCase{"ALetterNoControlHasDoesNothing", {IDC_A, {}}, U'z', true, IDC_A, {}, "abc"}),
    [](const testing::TestParamInfo<MnemonicCase>& info) { return info.param.name; });

TEST_F(KeyboardTest, SpaceClicksTheFocusedButton)
{
    TestDialog dialog;
    testkit::Session session;
    session
        .Then([](Operator& op) { op.PressKey(Key::Space); })  // on "A", the first tab stop
        .Then([](Operator& op) {
            EXPECT_TRUE(op.Checked(IDC_A));
            // Moves the focus to an edit, so that the second Space comes where it is a character
            // and not a click.
            op.Click(IDC_NAME);
        })
        .Then([](Operator& op) { op.PressKey(Key::Space); })  // an edit takes no click
        .Then([](Operator& op) { op.PressKey(Key::Escape); });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    // Two presses of Space but a single click in the log: the one made on IDC_A.
    EXPECT_THAT(dialog.events, ElementsAre("init", Clicked(IDC_A), "OnCancel", "destroy shown"));
}

using Action = std::function<void(Operator&)>;

// Returns a step to be queued later. The key and its modifiers are copied into it.
Action Press(Key key, platform::input::Modifiers modifiers = {})
{
    return [key, modifiers](Operator& op) { op.PressKey(key, modifiers); };
}

// Sends a character and not a key, which is how the box receives the letters of its buttons.
Action Letter(char32_t letter, bool alt = false)
{
    return [letter, alt](Operator& op) { op.PressCharacter(letter, {.alt = alt}); };
}

// A message box style, the keys given to it and the answer it should return. close_box adds a
// click on the close box after the keys.
struct BoxKeysCase {
    friend void PrintTo(const BoxKeysCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    UINT type;
    std::vector<Action> keys;
    bool close_box;
    int answer;  // what the box answers; after the keys, a box still open is answered with IDNO
};

class MessageBoxKeysTest : public KeyboardTest, public testing::WithParamInterface<BoxKeysCase> {};

TEST_P(MessageBoxKeysTest, MessageBoxesAnswerTheirKeysAsTheirStyleSays)
{
    const BoxKeysCase& c = GetParam();
    TestDialog dialog;
    // 0 is the id of no button, so it would show up in the comparison if the box never returned an
    // answer.
    int answer = 0;
    // AfxMessageBox returns only when the box is answered, so the click handler is still running
    // while the following steps send their keys to the box.
    dialog.on_click = [&](TestDialog&, int) { answer = AfxMessageBox("Question", c.type); };
    testkit::Session session;
    session.Then([](Operator& op) { op.Click(IDC_ASK); });
    // Every key is a step of its own, so it meets the state the key before it left: in
    // YesNoTabThenEnter the focus is already on No when Enter arrives.
    for (const Action& key : c.keys) session.Then(key);
    if (c.close_box) session.Then([](Operator& op) { op.CloseBox(); });
    session.Then([&](Operator& op) {
        // Closes a box that the keys did not answer, since the dialog below could not go on
        // otherwise. YesNoEscapeDoesNothing gets its IDNO from here: an Escape that worked as a
        // cancel would have given another answer.
        if (op.MessageBox()) op.Answer(IDNO);
    });
    // A separate step, so that the box is gone and its answer stored before the comparison.
    session.Then([&](Operator& op) {
        EXPECT_EQ(answer, c.answer);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
}

// OkCancelLeftWrapsToCancel starts on OK; Left wraps to Cancel and Enter takes it.
// OkCancelHasNoLetters sends "o" and "c" without effect, so the box is still open for Enter, which
// answers IDOK. MB_DEFBUTTON3 names a third button that an OK/Cancel box lacks, so the first is
// the default. The rows for "y" with MB_DEFBUTTON2 start on No, so their IDYES must come from the
// letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxKeysTest,
    testing::Values(
        BoxKeysCase{"OkEscape", MB_OK, {Press(Key::Escape)}, false, IDOK},
        BoxKeysCase{"OkCloseBox", MB_OK | MB_ICONINFORMATION, {}, true, IDOK},
        BoxKeysCase{"OkCancelEscape", MB_OKCANCEL, {Press(Key::Escape)}, false, IDCANCEL},
        BoxKeysCase{"YesNoEscapeDoesNothing", MB_YESNO, {Press(Key::Escape)}, false, IDNO},
        BoxKeysCase{"YesNoEnterTakesTheFirst", MB_YESNO, {Press(Key::Enter)}, false, IDYES},
        BoxKeysCase{"YesNoTabThenEnter", MB_YESNO, {Press(Key::Tab), Press(Key::Enter)}, false, IDNO},
        BoxKeysCase{"YesNoTabThenSpace", MB_YESNO, {Press(Key::Tab), Press(Key::Space)}, false, IDNO},
        BoxKeysCase{"YesNoLetterY", MB_YESNO, {Letter(U'y')}, false, IDYES},
        BoxKeysCase{"YesNoCapitalN", MB_YESNO | MB_DEFBUTTON2, {Letter(U'N')}, false, IDNO},
        BoxKeysCase{"YesNoAltY", MB_YESNO | MB_DEFBUTTON2, {Letter(U'y', true)}, false, IDYES},
        BoxKeysCase{"YesNoRightThenEnter", MB_YESNO, {Press(Key::Right), Press(Key::Enter)}, false, IDNO},
        BoxKeysCase{
            "OkCancelLeftWrapsToCancel", MB_OKCANCEL, {Press(Key::Left), Press(Key::Enter)}, false, IDCANCEL},
        BoxKeysCase{"OkCancelHasNoLetters",
                    MB_OKCANCEL,
                    {Letter(U'o'), Letter(U'c'), Press(Key::Enter)},
                    false,
                    IDOK},
        BoxKeysCase{"SecondButtonIsTheDefault", MB_YESNO | MB_DEFBUTTON2, {Press(Key::Enter)}, false, IDNO},
        BoxKeysCase{"DefaultPastTheButtonsIsTheFirst",
                    MB_OKCANCEL | MB_DEFBUTTON3,
                    {Press(Key::Enter)},
                    false,
                    IDOK}),
    [](const testing::TestParamInfo<BoxKeysCase>& info) { return info.param.name; });

}  // namespace

// The mark is read from the caption as it is when the key comes, not as the template had it: a
// mark after a doubled ampersand counts, and the ampersand itself is no mnemonic.
TEST_F(KeyboardTest, AMnemonicFollowsTheCaptionAsItIsNow)
{
    TestDialog dialog(IDD_KEYS);
    dialog.on_init = [](TestDialog& d) {
        d.CheckDlgButton(IDC_A, 1);
        // "&&" stands for a plain ampersand and marks nothing. The single "&" after it marks the
        // "s" of "sky".
        d.SetDlgItemText(IDC_C, "Sea && &sky");
        return TRUE;
    };
    testkit::Session session;
    session.Then([](Operator& op) { op.PressAlt(U's'); })
        .Then([&](Operator& op) {
            EXPECT_EQ(op.FocusId(), IDC_C);
            // Changed while the dialog is open: the mark moves from "g" to "e", and the next keys
            // must follow the new caption.
            dialog.SetDlgItemText(IDC_B, "Gr&een");
            op.PressAlt(U'&');
            op.PressAlt(U'g');  // "Green" no longer marks it
        })
        .Then([](Operator& op) {
            // The focus has not moved since Alt+S, so neither "&" nor the former letter "g" found
            // a control.
            EXPECT_EQ(op.FocusId(), IDC_C);
            op.PressAlt(U'e');
        })
        .Then([](Operator& op) {
            EXPECT_EQ(op.FocusId(), IDC_B);
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    // Four Alt keys but two clicks: "s" for IDC_C and "e" for IDC_B. An entry for "&" or "g" would
    // make the lists differ.
    EXPECT_THAT(dialog.events,
                ElementsAre("init", Clicked(IDC_C), Clicked(IDC_B), "OnCancel", "destroy shown"));
}
