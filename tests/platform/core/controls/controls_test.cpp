// Controls under the mouse and the keyboard: radio groups with other controls inside them, the
// rules of an edit, and the input that a person could not give, refused with its reason.
#include <platform/data_exchange.h>

#include <cstdint>

#include "windows_test.h"

namespace {

using platform::input::Key;
using testing::ElementsAre;
using testing::HasSubstr;
using testkit::Operator;

// Opens a modal dialog in each test, feeds it input from scripted steps, and checks the controls
// and the events that the dialog recorded. The callbacks are set before DoModal, and the session
// carries out its steps while the dialog's loop runs. What a click or typed text changes is read
// in the following step, whereas a refusal comes back at once and is read in the same step. The
// last step presses Escape, which ends DoModal with IDCANCEL.
class ControlsTest : public WindowsTest {};

TEST_F(ControlsTest, ClickingARadioButtonChecksOnlyItWithinItsGroup)
{
    TestDialog dialog;
    dialog.on_init = [](TestDialog& d) {
        // One button is checked in each of the two groups beforehand, so a click shows which group
        // it clears.
        d.CheckDlgButton(IDC_A, 1);
        d.CheckDlgButton(IDC_D, 1);
        return TRUE;
    };
    testkit::Session session;
    session.Then([](Operator& op) { op.Click(IDC_C); })
        .Then([](Operator& op) {
            EXPECT_FALSE(op.Checked(IDC_A));
            EXPECT_FALSE(op.Checked(IDC_B));
            EXPECT_TRUE(op.Checked(IDC_C));
            EXPECT_TRUE(op.Checked(IDC_D));  // the next group, after the label that starts it
            EXPECT_EQ(op.FocusId(), IDC_C);
            // E shares its group with D, so this click should clear D and leave C as it was.
            op.Click(IDC_E);
        })
        .Then([](Operator& op) {
            EXPECT_TRUE(op.Checked(IDC_C));
            EXPECT_FALSE(op.Checked(IDC_D));
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    // Only the clicked buttons report a click: neither checking A and D at the start nor clearing
    // them later adds an event.
    EXPECT_THAT(dialog.events,
                ElementsAre("init", Clicked(IDC_C), Clicked(IDC_E), "OnCancel", "destroy shown"));
}

struct TypingCase {
    friend void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    int field;
    // Counted in characters, where 0 stands for no limit.
    int limit;
    const char* initial;
    const char* typed;
    const char* expected;
};

// Takes the parameter through WithParamInterface because ControlsTest already derives from
// testing::Test, and TestWithParam would bring in a second copy of that base.
class TypingTest : public ControlsTest, public testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, TypedTextFollowsTheFieldsRules)
{
    const TypingCase& c = GetParam();
    TestDialog dialog;
    dialog.on_init = [&c](TestDialog& d) {
        CString text = c.initial;
        // FALSE moves data from the variable to the control, so DDX_Text fills the field with the
        // initial text and DDV_MaxChars sets the edit's limit instead of validating. DDX_Text goes
        // first because DDV_MaxChars works on the control exchanged last.
        CDataExchange exchange(&d, FALSE);
        DDX_Text(&exchange, c.field, text);
        DDV_MaxChars(&exchange, text, c.limit);
        return TRUE;
    };
    testkit::Session session;
    session.Then([&c](Operator& op) { op.TypeInto(c.field, c.typed); }).Then([&c](Operator& op) {
        EXPECT_EQ(op.Text(c.field), c.expected);
        EXPECT_EQ(op.FocusId(), c.field);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
}

// In the first case 4 is taken, x is dropped as no digit, 2 makes "42" and 7 exceeds the limit of
// 2. In the character case three two-byte letters fill a limit of 3 with six bytes, and x is the
// fourth character.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypingTest,
    testing::Values(TypingCase{"DigitsOnlyAndTheLimit", IDC_NUMBER, 2, "", "4x27", "42"},
                    TypingCase{"AClickPutsTheCaretAtTheEndSoTypingAppends", IDC_NUMBER, 2, "9", "12", "91"},
                    TypingCase{"BackspaceTakesThePreviousCharacter", IDC_NAME, 10, "", "ab\bc", "ac"},
                    TypingCase{"TheLimitCountsCharactersNotBytes", IDC_NAME, 3, "",
                               "\xC3\xA4\xC3\xB6\xC3\xBCx", "\xC3\xA4\xC3\xB6\xC3\xBC"},
                    TypingCase{"NoLimitTakesEverything", IDC_NAME, 0, "x", "hello world", "xhello world"}),
    [](const testing::TestParamInfo<TypingCase>& info) { return info.param.name; });

TEST_F(ControlsTest, InputAPersonCouldNotGiveIsRefusedWithItsReason)
{
    // Sent before any dialog is open, so there is no window to receive the key.
    EXPECT_THAT(platform::input::PressKey(Key::Enter).refusal, HasSubstr("no window takes input"));

    TestDialog dialog;
    dialog.on_init = [](TestDialog& d) {
        d.GetDlgItem(IDC_B)->ShowWindow(SW_HIDE);
        d.GetDlgItem(IDC_C)->EnableWindow(FALSE);
        return TRUE;
    };
    // The box runs its own loop inside the click, so the session's second step finds it open over
    // the dialog.
    dialog.on_click = [](TestDialog&, int) { AfxMessageBox("Over the dialog", MB_YESNO); };
    // Checks that the input was turned down and passes on the reason, so each line below tests
    // both.
    const auto refusal = [](const platform::input::Outcome& outcome) {
        EXPECT_FALSE(outcome.accepted);
        return outcome.refusal;
    };
    testkit::Session session;
    session
        .Then([&](Operator& op) {
            const HWND never_made =
                reinterpret_cast<HWND>(std::uintptr_t{0x7});  // NOLINT(performance-no-int-to-ptr)
            EXPECT_THAT(refusal(platform::input::Click(never_made)), HasSubstr("does not exist"));
            EXPECT_THAT(refusal(op.TryClick(IDC_B)), HasSubstr("is hidden"));
            EXPECT_THAT(refusal(op.TryClick(IDC_C)), HasSubstr("is disabled"));
            EXPECT_THAT(refusal(platform::input::Type("12")),
                        HasSubstr("is not an edit"));  // "A" has the focus
            EXPECT_THAT(refusal(platform::input::CloseBox(Control(dialog, IDC_A))),
                        HasSubstr("not a top-level window"));
            // A control inside a disabled or hidden parent.
            CWnd* label = dialog.GetDlgItem(IDC_LABEL);
            // The nested button is itself enabled and visible, so a refusal can only come from its
            // parent, which the expected text names as control 200.
            CWnd nested;
            ASSERT_TRUE(nested.Create("Button", "Nested", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                      RECT{0, 0, 10, 10}, label, 300));
            label->EnableWindow(FALSE);
            EXPECT_THAT(refusal(platform::input::Click(nested.m_hWnd)),
                        HasSubstr("is disabled (its window control 200"));
            // Enabled again before it is hidden, so that being hidden is the only reason left to
            // report.
            label->EnableWindow(TRUE);
            label->ShowWindow(SW_HIDE);
            EXPECT_THAT(refusal(platform::input::Click(nested.m_hWnd)),
                        HasSubstr("is hidden (its window control 200"));
            label->ShowWindow(SW_SHOW);
            // Destroyed while the local object still exists. With the label shown and enabled
            // again, the dialog is back as it was for the next steps.
            nested.DestroyWindow();
            op.Click(IDC_ASK);
        })
        .Then([&](Operator& op) {
            // A is visible and enabled, but the message box is now the active window and keeps
            // input from the dialog beneath.
            EXPECT_THAT(refusal(op.TryClickIn(dialog.m_hWnd, IDC_A)), HasSubstr("not in the active window"));
            EXPECT_THAT(refusal(platform::input::CloseBox(dialog.m_hWnd)),
                        HasSubstr("not in the active window"));
            // A box with only Yes and No offers no way to cancel, hence no close box, so the step
            // has to answer it with a button.
            EXPECT_THAT(refusal(platform::input::CloseBox(op.ActiveWindow())), HasSubstr("has no close box"));
            op.Answer(IDNO);
        })
        .Then([](Operator& op) { op.PressKey(Key::Escape); });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    // Refused input changed nothing.
    EXPECT_THAT(dialog.events, ElementsAre("init", Clicked(IDC_ASK), "OnCancel", "destroy shown"));
}

}  // namespace
