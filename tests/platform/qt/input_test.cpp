// The Qt driver's input: clicks to the control under them, keys and editing keys with their
// modifiers, a click's caret in an edit, letters as mnemonics, and inputs given together.
#include "qt_driver_fixture.h"

namespace {

using namespace qttest;

// Sends Qt mouse and key events to a scripted dialog and reads back what the platform layer made
// of them: focus, check marks, text and selection. Input given in one step is checked in a later
// one, because it takes effect only after the step has returned to the event loop. RunDialog plays
// the steps, and its result tells how the dialog was left: Escape and the close box give IDCANCEL,
// the default button IDOK.
struct ClickCase {
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    int pressed;
    int released;
    int focus_after;
    bool two_checked;
};

// QtDriverTest is a testing::Test already, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class QtDriverClickTest : public QtDriverTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(QtDriverClickTest, AClickGoesToTheControlUnderIt)
{
    const ClickCase& click = GetParam();
    script()
        .Then([&] {
            // ASSERT_EQ returns from this lambda only. The next step still runs and closes the
            // dialog.
            ASSERT_EQ(FocusId(), IDC_ONE);  // the first tab stop
            PressOnReleaseOn(Control(click.pressed), Control(click.released));
        })
        .Then([&] {
            EXPECT_EQ(FocusId(), click.focus_after);
            EXPECT_EQ(Checked(IDC_TWO), click.two_checked);
            EXPECT_FALSE(Checked(IDC_ONE));
            PressKey(Qt::Key_Escape);
        });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

// Where no click results, not even the focus moves: a press on the second radio button released
// over the edit leaves it on IDC_ONE, as do the label and the disabled button.
INSTANTIATE_TEST_SUITE_P(
    Clicks, QtDriverClickTest,
    testing::Values(ClickCase{"OnARadioButton", IDC_TWO, IDC_TWO, IDC_TWO, true},
                    ClickCase{"OnAnEdit", IDC_NUMBER, IDC_NUMBER, IDC_NUMBER, false},
                    ClickCase{"OnALabelPassesThrough", IDC_LEFT_LABEL, IDC_LEFT_LABEL, IDC_ONE, false},
                    ClickCase{"OnADisabledButtonIsRefused", IDC_LOCKED, IDC_LOCKED, IDC_ONE, false},
                    ClickCase{"ReleasedElsewhereIsNoClick", IDC_TWO, IDC_NUMBER, IDC_ONE, false}),
    [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST_F(QtDriverTest, KeysMoveTheFocusAndTypeIntoTheEditByItsRules)
{
    script()
        .Then([] { PressKey(Qt::Key_Tab); })
        .Then([] {
            EXPECT_EQ(FocusId(), IDC_TWO);
            // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
            // set.
            PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        })
        .Then([] {
            EXPECT_EQ(FocusId(), IDC_ONE);
            PressKey(Qt::Key_Space);
            Click(Control(IDC_NUMBER));
        })
        .Then([] {
            EXPECT_TRUE(Checked(IDC_ONE));
            EXPECT_EQ(FocusId(), IDC_NUMBER);
            // The 'x' is refused, 1 and 2 are taken, and the 3 would be a third digit, which
            // leaves "12".
            TypeText(QStringLiteral("1x23"));  // digits only, two at most
        })
        .Then([] {
            EXPECT_EQ(Describe(Control(IDC_NUMBER)).text, "12");
            PressKey(Qt::Key_Return);  // the default button
        });
    EXPECT_EQ(RunDialog(), IDOK);
    // Read after the dialog has closed, so this is what OK stored and not the edit itself.
    EXPECT_EQ(std::string(dialog.number), "12");
}

// The editing keys reach the layer as keys, with Shift, so an edit behaves as the layer's edits do.
TEST_F(QtDriverTest, TheEditingKeysReachTheEdit)
{
    // Asks the edit afresh on each call, so every step sees the current text.
    const auto text = [] { return Describe(Control(IDC_NUMBER)).text; };
    script()
        .Then([] {
            Click(Control(IDC_NUMBER));
            TypeText(QStringLiteral("12"));
        })
        .Then([&] {
            EXPECT_EQ(text(), "12");
            // Home puts the caret before the 1, so Delete takes the 1 and leaves "2". End and a
            // typed 3 then make "23" with the caret at 2.
            PressKey(Qt::Key_Home);
            PressKey(Qt::Key_Delete);
        })
        .Then([&] {
            EXPECT_EQ(text(), "2");
            PressKey(Qt::Key_End);
            TypeText(QStringLiteral("3"));
            PressKey(Qt::Key_Left, Qt::ShiftModifier);
        })
        .Then([&] {
            EXPECT_EQ(text(), "23");
            // The start is where the selection began and the end is where the caret went, so after
            // Shift+Left the start, 2, is the greater one.
            EXPECT_EQ(Describe(Control(IDC_NUMBER)).selection_start, 2);
            EXPECT_EQ(Describe(Control(IDC_NUMBER)).selection_end, 1);
            // Removes the selected 3 and leaves "2". Had Shift been lost, the caret would stand at
            // 1 with nothing selected, and Backspace would take the 2 and leave "3".
            PressKey(Qt::Key_Backspace);
        })
        .Then([&] {
            EXPECT_EQ(text(), "2");
            PressKey(Qt::Key_Escape);
        });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

// A click into an edit puts the caret at the character boundary nearest to where it lands, as
// the driver draws the text.
TEST_F(QtDriverTest, AClickIntoAnEditPlacesTheCaretWhereItLands)
{
    const auto caret = [] {
        const platform::WindowInfo edit = Describe(Control(IDC_NUMBER));
        EXPECT_EQ(edit.selection_start, edit.selection_end) << "a click selects nothing";
        return edit.selection_end;
    };
    script()
        .Then([] {
            Click(Control(IDC_NUMBER));
            TypeText(QStringLiteral("12"));
        })
        .Then([] { ClickAtX(Control(IDC_NUMBER), 1); })
        .Then([&] {
            EXPECT_EQ(caret(), 0);
            // Two pixels inside the right edge, far beyond the text, where the nearest boundary is
            // the one after the last character: 2 for "12". The width is measured when the step
            // runs.
            ClickAtX(Control(IDC_NUMBER), Describe(Control(IDC_NUMBER)).pixels.right -
                                              Describe(Control(IDC_NUMBER)).pixels.left - 2);
        })
        .Then([&] {
            EXPECT_EQ(caret(), 2);
            PressKey(Qt::Key_Escape);
        });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

// The key and its text are given apart because Alt+N comes with no text, so the letter then has to
// be found from the key.
struct LetterCase {
    friend void PrintTo(const LetterCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    int qt_key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    const char* answer;
};

class QtDriverLetterTest : public QtDriverTest, public testing::WithParamInterface<LetterCase> {};

// A letter, alone or with Alt, answers the question box by its buttons' mnemonics.
TEST_P(QtDriverLetterTest, ALetterAnswersTheQuestion)
{
    const LetterCase& c = GetParam();
    script()
        .Then([] { Click(Control(IDC_ASK)); })
        .Then([&] {
            // Without the box in front, the letter would go to the dialog behind it.
            ASSERT_EQ(Describe(Active()).kind, platform::WindowKind::MessageBox);
            PressKey(c.qt_key, c.modifiers, QString::fromLatin1(c.text));
        })
        .Then([&] {
            EXPECT_EQ(Describe(Control(IDC_ANSWER)).text, c.answer);
            PressKey(Qt::Key_Escape);
        });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Letters, QtDriverLetterTest,
                         testing::Values(LetterCase{"Y", Qt::Key_Y, Qt::NoModifier, "y", "yes"},
                                         LetterCase{"ShiftN", Qt::Key_N, Qt::ShiftModifier, "N", "no"},
                                         LetterCase{"AltN", Qt::Key_N, Qt::AltModifier, "", "no"}),
                         [](const testing::TestParamInfo<LetterCase>& info) { return info.param.name; });

TEST_F(QtDriverTest, InputsGivenTogetherTakeEffectOneAfterTheOther)
{
    script()
        .Then([] {
            // "Locked" starts disabled and refuses clicks, so the answer "unlocked" appears only
            // if this click is fully handled before the next one is judged. In the same way the 7
            // reaches the edit only if the third click has moved the focus first.
            Click(Control(IDC_TWO));     // enables "Locked" once the layer has dispatched it
            Click(Control(IDC_LOCKED));  // in the same turn of Qt's event wait
            Click(Control(IDC_NUMBER));
            TypeText(QStringLiteral("7"));
        })
        .Then([] {
            EXPECT_EQ(Describe(Control(IDC_ANSWER)).text, "unlocked");
            EXPECT_EQ(Describe(Control(IDC_NUMBER)).text, "7");
            PressKey(Qt::Key_Escape);
        });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

TEST_F(QtDriverTest, TheCloseBoxAsksTheLayer)
{
    script().Then([] { ViewOf(Active())->close(); });
    EXPECT_EQ(RunDialog(), IDCANCEL);
    // Ending the dialog must also take down its Qt view, leaving none behind.
    EXPECT_EQ(ViewCount(), 0);
}

}  // namespace
