// An edit under the mouse and the keyboard: a click puts the caret where it lands, the caret keys
// move it (with Shift they select from where the selection began), Backspace and Delete take the
// selection or the character before or after the caret.
#include "windows_test.h"

namespace {

using platform::input::Key;
using platform::input::Modifiers;
using testkit::Operator;

using Action = std::function<void(Operator&)>;

// The helpers only build closures that capture their arguments by value. Nothing happens until a
// test step calls them with its operator, so the case table below can be filled before any dialog
// exists.
Action ClickAt(int caret)
{
    return [caret](Operator& op) { op.ClickAt(IDC_NAME, caret); };
}
Action Press(Key key, bool shift = false)
{
    return [key, shift](Operator& op) { op.PressKey(key, Modifiers{.shift = shift}); };
}
// Captures the pointer and not a copy of the characters, so the text must outlive the action. The
// string literals in the table do.
Action Type(const char* text)
{
    return [text](Operator& op) { op.Type(text); };
}

// The expected anchor and caret are kept in the order of the movement, not sorted: selecting
// backwards from 3 to 1 gives anchor 3 and caret 1. With nothing selected the two are equal.
struct EditCase {
    // googletest finds this by argument-dependent lookup and prints the case's name on a failure
    // in place of the raw bytes of the struct.
    friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::vector<Action> actions;  // given in one step, as a person types them one after the other
    const char* text;
    int anchor;  // selection_start
    int caret;   // selection_end
};

class EditKeysTest : public WindowsTest, public testing::WithParamInterface<EditCase> {};

// Plays one row of the table on a field that starts as "hello", then reads text, selection and
// focus in a later step.
TEST_P(EditKeysTest, TheEditTakesTheKeysAsASingleLineEditDoes)
{
    const EditCase& c = GetParam();
    TestDialog dialog;
    // Gives the field its text but not the focus. The row's own actions have to bring the focus
    // there, which the FocusId check confirms.
    dialog.on_init = [](TestDialog& d) {
        d.SetDlgItemText(IDC_NAME, "hello");
        return TRUE;
    };
    testkit::Session session;
    // Steps are queued here and played later, while Run has the modal dialog open. Capturing c by
    // reference works because the parameter outlives the test body.
    session
        .Then([&c](Operator& op) {
            for (const Action& action : c.actions) action(op);
        })
        .Then([&c](Operator& op) {
            const platform::WindowInfo field = op.Describe(IDC_NAME);
            EXPECT_EQ(field.text, c.text);
            EXPECT_EQ(field.selection_start, c.anchor);
            EXPECT_EQ(field.selection_end, c.caret);
            EXPECT_EQ(op.FocusId(), IDC_NAME);
            // Escape closes the modal dialog. That lets Run return, and it is why the result is
            // IDCANCEL in every row.
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
}

// Positions count characters from 0. HomeAndEnd: the caret goes from 2 to 0, "<" makes "<hello",
// End goes to 6 and ">" leaves it at 7. UpAndDownMoveAsLeftAndRight goes 2, 1, 0, 1. In
// TypingReplacesTheSelection, Shift+Left from 4 selects the second "l", which "L" replaces, so the
// caret is at 4 again. Row names become test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditKeysTest,
    testing::Values(
        EditCase{"AClickPutsTheCaretWhereItLands", {ClickAt(2), Type("X")}, "heXllo", 3, 3},
        EditCase{"AClickWithoutAPlaceGoesToTheEnd",
                 {[](Operator& op) { op.Click(IDC_NAME); }, Type("!")},
                 "hello!",
                 6,
                 6},
        EditCase{"AClickPastTheTextGoesToTheEnd", {ClickAt(40)}, "hello", 5, 5},
        EditCase{"BackspaceTakesTheCharacterBefore", {ClickAt(2), Press(Key::Backspace)}, "hllo", 1, 1},
        EditCase{"BackspaceAtTheStartDoesNothing", {ClickAt(0), Press(Key::Backspace)}, "hello", 0, 0},
        EditCase{"DeleteTakesTheCharacterAfter", {ClickAt(2), Press(Key::Delete)}, "helo", 2, 2},
        EditCase{"DeleteAtTheEndDoesNothing", {ClickAt(5), Press(Key::Delete)}, "hello", 5, 5},
        EditCase{"HomeAndEnd",
                 {ClickAt(2), Press(Key::Home), Type("<"), Press(Key::End), Type(">")},
                 "<hello>",
                 7,
                 7},
        EditCase{"ShiftEndSelectsToTheEnd", {ClickAt(1), Press(Key::End, true)}, "hello", 1, 5},
        EditCase{"ShiftLeftSelectsBackFromTheAnchor",
                 {ClickAt(3), Press(Key::Left, true), Press(Key::Left, true)},
                 "hello",
                 3,
                 1},
        EditCase{"ShiftRightThenShiftLeftShrinksTheSelection",
                 {ClickAt(1), Press(Key::Right, true), Press(Key::Right, true), Press(Key::Left, true)},
                 "hello",
                 1,
                 2},
        EditCase{
            "DeleteTakesTheSelection", {ClickAt(3), Press(Key::Home, true), Press(Key::Delete)}, "lo", 0, 0},
        EditCase{
            "TypingReplacesTheSelection", {ClickAt(4), Press(Key::Left, true), Type("L")}, "helLo", 4, 4},
        EditCase{"LeftCollapsesASelectionToItsStart",
                 {ClickAt(1), Press(Key::End, true), Press(Key::Left)},
                 "hello",
                 1,
                 1},
        EditCase{"RightCollapsesASelectionToItsEnd",
                 {ClickAt(4), Press(Key::Home, true), Press(Key::Right)},
                 "hello",
                 4,
                 4},
        EditCase{"UpAndDownMoveAsLeftAndRight",
                 {ClickAt(2), Press(Key::Up), Press(Key::Up), Press(Key::Down)},
                 "hello",
                 1,
                 1},
        EditCase{"ReplaceTextSelectsAllAndTypes",
                 {[](Operator& op) { op.ReplaceText(IDC_NAME, "bye"); }},
                 "bye",
                 3,
                 3},
        EditCase{"ReplaceTextWithNothingEmptiesTheField",
                 {[](Operator& op) { op.ReplaceText(IDC_NAME, ""); }},
                 "",
                 0,
                 0}),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

// Tab gives the focus as the keyboard does, with the whole text selected, so that typing replaces it;
// a click, which places the caret, does not.
TEST_F(WindowsTest, KeyboardFocusSelectsTheTextAndAClickDoesNot)
{
    // The test needs a dialog in which a single Tab from IDC_GO lands on the name field.
    TestDialog dialog(IDD_PLAIN);
    dialog.on_init = [](TestDialog& d) {
        d.SetDlgItemText(IDC_NAME, "hello");
        // The focus starts on the button so that the Tab in the first step really enters the field
        // from outside. Returning FALSE keeps this focus, where TRUE would ask for the default
        // one.
        d.GotoDlgCtrl(d.GetDlgItem(IDC_GO));
        return FALSE;
    };
    testkit::Session session;
    session.Then([](Operator& op) { op.PressKey(Key::Tab); })
        .Then([](Operator& op) {
            // 0 to 5 covers all of "hello". The typing that follows must therefore leave just
            // "new", not "new" joined to the old text.
            EXPECT_EQ(op.Describe(IDC_NAME).selection_start, 0);
            EXPECT_EQ(op.Describe(IDC_NAME).selection_end, 5);
            op.Type("new");
        })
        .Then([](Operator& op) {
            EXPECT_EQ(op.Text(IDC_NAME), "new");
            // Takes the focus off the field again, so that the next click gives it back by mouse
            // and the two ways of entering the field can be compared.
            op.Click(IDC_GO);
        })
        .Then([](Operator& op) { op.ClickAt(IDC_NAME, 1); })
        .Then([](Operator& op) {
            // Start and end are both 1: the click placed a caret inside "new" and selected
            // nothing.
            EXPECT_EQ(op.Describe(IDC_NAME).selection_start, 1);
            EXPECT_EQ(op.Describe(IDC_NAME).selection_end, 1);
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
}

}  // namespace
