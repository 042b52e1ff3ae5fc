// The test kit driving a real dialog of the layer: input with the controls' own rules, a message
// box answered inside its nested loop while the timer ticks, refusals, and the ways a script
// fails (ending early, running out of budget, a step that throws), each reported.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <panel/registration.h>
#include <platform/styles.h>
#include <platform/window_view.h>
#include <testkit/session.h>

#include <string>
#include <vector>

#include "probe_dialog.h"
#include "probe_ids.h"

namespace {

using platform::Milliseconds;
using platform::input::Key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testkit::Operator;

// Records the kit's failures so that a test can check which it reported.
class KitTest : public testing::Test {
protected:
    // GoogleTest runs this once for each suite, and the parameterised suites derived from KitTest
    // inherit it. The registration is therefore repeated within one program run, so both calls
    // must bear being made again.
    static void SetUpTestSuite()
    {
        AfxEnableControlContainer();
        platform::panel::RegisterPanelControl();
    }

    // The handler belongs to the whole kit, not to this object, and it captures this. The one it
    // replaces is kept so that the destructor can put it back; left installed, it would push into
    // a vector that no longer exists.
    KitTest() : previous_(testkit::SetFailureHandler([this](const std::string& m) { failures.push_back(m); }))
    {
    }
    ~KitTest() override { testkit::SetFailureHandler(previous_); }

    // Gives DoModal's answer, or nullopt when the script was aborted and the modal loops were
    // unwound before DoModal could return. The dialog is the fixture's, so a test can read its
    // counters after the run.
    std::optional<int> Run(testkit::Session& session)
    {
        return session.Run([this] { return dialog.DoModal(); });
    }

    // Declared before previous_ because members are built in that order: the initialiser of
    // previous_ installs the handler that writes here.
    std::vector<std::string> failures;
    ProbeDialog dialog;

private:
    testkit::FailureHandler previous_;
};

// Input given in a step is queued and takes effect after the step returns, so the expectations
// about an action stand in the step after it.
TEST_F(KitTest, ClicksKeysAndTypingFollowTheControlsRules)
{
    testkit::Session session;
    session
        .Then([](Operator& op) {
            EXPECT_EQ(op.FocusId(), IDC_SLOW);  // the first tab stop
            op.Click(IDC_FAST);
        })
        .Then([](Operator& op) {
            EXPECT_TRUE(op.Checked(IDC_FAST));
            EXPECT_FALSE(op.Checked(IDC_SLOW));
            // The field takes "4", drops "x", takes "2" and drops "7" because two characters are
            // already there, which leaves "42".
            op.TypeInto(IDC_NUMBER, "4x27");  // digits only, two at most
        })
        .Then([](Operator& op) {
            EXPECT_EQ(op.Text(IDC_NUMBER), "42");
            EXPECT_EQ(op.FocusId(), IDC_NUMBER);
            op.PressKey(Key::Tab);
        })
        .Then([](Operator& op) {
            EXPECT_EQ(op.FocusId(), IDC_ASK);
            op.PressKey(Key::Tab, /*shift=*/true);
        })
        .Then([](Operator& op) {
            EXPECT_EQ(op.FocusId(), IDC_NUMBER);
            op.Click(IDC_COUNT);
        })
        .Then([](Operator& op) {
            EXPECT_EQ(op.Text(IDC_CLICKS), "1");
            EXPECT_EQ(op.Indicator(IDC_LAMP).back_colour, 0xFFFF00u);
            op.PressKey(Key::Tab);  // passes over the disabled button
        })
        .Then([](Operator& op) {
            EXPECT_EQ(op.FocusId(), IDOK);
            op.PressKey(Key::Space);
        });
    EXPECT_EQ(Run(session), IDOK);
    EXPECT_EQ(dialog.number, "42");
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(KitTest, AMessageBoxIsAnsweredInItsNestedLoopWhileTheTimerTicks)
{
    testkit::Session session;
    session.Then([](Operator& op) { op.Click(IDC_ASK); })
        .Then([&](Operator& op) {
            const auto box = op.MessageBox();
            ASSERT_TRUE(box);
            EXPECT_EQ(box->text, "Proceed?");
            // The caption is compared with what the window itself shows rather than with a fixed
            // text, since OnAsk passes none. The next check keeps two empty captions from counting
            // as a match.
            EXPECT_EQ(box->caption, platform::DescribeWindow(op.ActiveWindow())->caption);
            EXPECT_FALSE(box->caption.empty());
            EXPECT_EQ(box->icon, platform::MessageBoxIcon::Exclamation);
            EXPECT_THAT(box->buttons, ElementsAre(IDYES, IDNO));

            // TryClickIn returns the refusal instead of reporting it, so the list of failures can
            // still be empty at the end. The owner refuses the click because the box is modal over
            // it.
            const auto refused = op.TryClickIn(dialog.GetSafeHwnd(), IDC_COUNT);
            EXPECT_FALSE(refused.accepted);
            EXPECT_FALSE(refused.refusal.empty());

            // OnInitDialog set the timer at time 0 and no virtual time has passed since, so the
            // first tick is due at 1000 ms.
            EXPECT_EQ(op.NextTimerDue(), Milliseconds(1000));
            op.AdvanceToNextTimer();
        })
        .Then([&](Operator& op) {
            EXPECT_EQ(dialog.ticks, 1);
            EXPECT_EQ(dialog.answers, 0);  // still inside AfxMessageBox
            op.Answer(IDNO);
        })
        .Then([&](Operator& op) {
            EXPECT_EQ(op.Text(IDC_ANSWER), "no");
            EXPECT_EQ(op.Now(), Milliseconds(1000));
            // Time goes from 1000 to 3500 ms, past the due times 2000 and 3000. One tick stands
            // for both, so the count goes from 1 to 2.
            op.Advance(Milliseconds(2500));
        })
        .Then([&](Operator& op) {
            EXPECT_EQ(dialog.ticks, 2);  // a late timer fires once
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(Run(session), IDCANCEL);
    EXPECT_EQ(dialog.clicks, 0);
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(KitTest, RefusedInputIsReportedWithItsReason)
{
    testkit::Session session;
    session
        .Then([&](Operator& op) {
            // TryClick only returns the refusal; the Click on the next line meets the same refusal
            // and reports it, so control 206 appears once in the list.
            EXPECT_FALSE(op.TryClick(IDC_LOCKED).accepted);
            op.Click(IDC_LOCKED);
            op.Click(999);
            op.Click(IDC_ASK);
        })
        .Then([&](Operator& op) {
            op.Click(IDC_COUNT);  // the dialog lies under the message box
            op.Answer(IDOK);      // a yes/no box has no OK button
            op.Answer(IDYES);
        })
        .Then([](Operator& op) {
            op.Answer(IDYES);  // no box is open any more
            // With no box left, this closes the dialog itself, hence IDCANCEL from Run.
            op.CloseBox();
        });
    EXPECT_EQ(Run(session), IDCANCEL);
    EXPECT_EQ(dialog.clicks, 0);
    // ElementsAre fixes the number and order of the reports: five refusals, in the order the steps
    // gave them. IDC_LOCKED is 206 and IDOK is 1, which is where the numbers in the texts come
    // from.
    EXPECT_THAT(failures, ElementsAre(AllOf(HasSubstr("step 1"), HasSubstr("control 206 refused")),
                                      AllOf(HasSubstr("step 1"), HasSubstr("no control 999")),
                                      AllOf(HasSubstr("step 2"), HasSubstr("a message box is open")),
                                      AllOf(HasSubstr("step 2"), HasSubstr("has no button 1")),
                                      AllOf(HasSubstr("step 3"), HasSubstr("no message box is open"))));
}

struct EarlyInputCase {
    friend void PrintTo(const EarlyInputCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    int earlier_click;  // "Slow" unlocks "Locked"; "Count" does not
    bool says_it_takes_input_now;
};

class EarlyInputTest : public KitTest, public testing::WithParamInterface<EarlyInputCase> {};

// Input to a control that is still disabled when the step gives it, while an earlier action of the
// same step is queued, is reported once that action took effect; the failure says whether the
// control takes input now, the sign of two dependent actions written into one step.
TEST_P(EarlyInputTest, InputAfterAnEarlierActionOfTheSameStepSaysWhetherThatActionEnabledIt)
{
    const EarlyInputCase& c = GetParam();
    testkit::Session session;
    session
        .Then([&c](Operator& op) {
            // With IDC_SLOW, OnSlow enables IDC_LOCKED once this queued click is handled, yet the
            // second click was given while that control was disabled and stays refused. With
            // IDC_COUNT the control remains disabled throughout.
            op.Click(c.earlier_click);
            op.Click(IDC_LOCKED);
        })
        .Then([](Operator& op) { op.PressKey(Key::Escape); });
    EXPECT_EQ(Run(session), IDCANCEL);
    ASSERT_THAT(failures, ElementsAre(AllOf(HasSubstr("step 1: a click on control 206 refused"),
                                            HasSubstr("is disabled"))));
    const std::string hint = "takes input now that the earlier actions of step 1 (a click on control " +
                             std::to_string(c.earlier_click) + ") have taken effect";
    // Comparing two booleans tests both directions: the hint must be there when the earlier click
    // enabled the control, and must be missing when it did not.
    EXPECT_EQ(failures.front().find(hint) != std::string::npos, c.says_it_takes_input_now)
        << failures.front();
}

INSTANTIATE_TEST_SUITE_P(Cases, EarlyInputTest,
                         testing::Values(EarlyInputCase{"TheEarlierActionEnablesIt", IDC_SLOW, true},
                                         EarlyInputCase{"NothingEnablesIt", IDC_COUNT, false}),
                         [](const testing::TestParamInfo<EarlyInputCase>& info) { return info.param.name; });

TEST_F(KitTest, AnswerMessageBoxChecksTheBoxInOneLineAndAnswersIt)
{
    testkit::Session session;
    session.Then([](Operator& op) { op.Click(IDC_ASK); })
        .Then([](Operator& op) {
            op.AnswerMessageBox("Proceed?", platform::MessageBoxIcon::Exclamation, {IDYES, IDNO}, IDYES);
        })
        .Then([](Operator& op) {
            EXPECT_EQ(op.Text(IDC_ANSWER), "yes");
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(Run(session), IDCANCEL);
    EXPECT_THAT(failures, IsEmpty());
}

struct WrongBoxCase {
    friend void PrintTo(const WrongBoxCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    bool open_box;
    const char* text;
    platform::MessageBoxIcon icon;
    std::vector<int> buttons;
    int press;
    const char* reported;
};

class WrongBoxTest : public KitTest, public testing::WithParamInterface<WrongBoxCase> {};

// A box other than the one expected, or none, is reported with both sides, and the script stops:
// the steps after it were written for the box that did not come.
TEST_P(WrongBoxTest, AnotherBoxOrNoneIsReportedAndAbortsTheScript)
{
    const WrongBoxCase& c = GetParam();
    testkit::Session session;
    if (c.open_box) session.Then([](Operator& op) { op.Click(IDC_ASK); });
    // The step is named because it comes first or second depending on open_box; the report then
    // begins with "the answer" in both cases instead of a step number.
    session
        .Then("the answer", [&c](Operator& op) { op.AnswerMessageBox(c.text, c.icon, c.buttons, c.press); })
        .Then([](Operator& op) { op.PressKey(Key::Escape); });
    EXPECT_EQ(Run(session), std::nullopt);
    // OnAsk counts an answer only after AfxMessageBox returns, so 0 shows that the box was never
    // answered, not even in AButtonItLacks.
    EXPECT_EQ(dialog.answers, 0);
    EXPECT_THAT(failures, testing::Contains(AllOf(HasSubstr("the answer: expected the message box"),
                                                  HasSubstr(c.reported))));
}

using platform::MessageBoxIcon;
// Measured against the box OnAsk opens ("Proceed?", exclamation, Yes and No), the middle cases
// differ in text, icon or buttons. AButtonItLacks describes the box correctly and fails on the
// button to press.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrongBoxTest,
    testing::Values(
        WrongBoxCase{"NoBoxOpen",
                     false,
                     "Proceed?",
                     MessageBoxIcon::Exclamation,
                     {IDYES, IDNO},
                     IDYES,
                     "but no message box is open (the active window is the dialog"},
        WrongBoxCase{"AnotherText",
                     true,
                     "Stop?",
                     MessageBoxIcon::Exclamation,
                     {IDYES, IDNO},
                     IDYES,
                     "\"Stop?\" (exclamation, buttons Yes, No), to answer Yes, but the message box open is "
                     "\"Proceed?\" (exclamation, buttons Yes, No)"},
        WrongBoxCase{"AnotherIcon",
                     true,
                     "Proceed?",
                     MessageBoxIcon::Question,
                     {IDYES, IDNO},
                     IDYES,
                     "but the message box open is \"Proceed?\" (exclamation"},
        WrongBoxCase{"OtherButtons",
                     true,
                     "Proceed?",
                     MessageBoxIcon::Exclamation,
                     {IDOK},
                     IDOK,
                     "(exclamation, buttons OK), to answer OK, but the message box open is"},
        WrongBoxCase{"AButtonItLacks",
                     true,
                     "Proceed?",
                     MessageBoxIcon::Exclamation,
                     {IDYES, IDNO},
                     IDOK,
                     "but the box has no button OK to press"}),
    [](const testing::TestParamInfo<WrongBoxCase>& info) { return info.param.name; });

// The box a click opens shows in the next step; expecting it in the click's own step says so.
TEST_F(KitTest, ExpectingTheBoxInTheStepThatOpensItSaysWhy)
{
    testkit::Session session;
    session.Then([](Operator& op) {
        op.Click(IDC_ASK);
        op.AnswerMessageBox("Proceed?", platform::MessageBoxIcon::Exclamation, {IDYES, IDNO}, IDYES);
    });
    EXPECT_EQ(Run(session), std::nullopt);
    EXPECT_THAT(failures,
                testing::Contains(AllOf(HasSubstr("step 1: expected the message box \"Proceed?\""),
                                        HasSubstr("the earlier actions of step 1 (a click on control 204) "
                                                  "are still queued"))));
}

TEST_F(KitTest, AScriptThatEndsEarlyUnwindsEveryModalLoop)
{
    testkit::Session session;
    session.Then([](Operator& op) { op.Click(IDC_ASK); });
    EXPECT_EQ(Run(session), std::nullopt);
    EXPECT_THAT(failures,
                ElementsAre(HasSubstr("the script ended while the message box 'Proceed?' is still open")));
    EXPECT_EQ(dialog.answers, 0);  // AfxMessageBox never returned
    // A null handle shows that the dialog's window was destroyed while the loops unwound, and the
    // empty list below that the box went too.
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_THAT(platform::TopLevelWindows(), IsEmpty());
}

TEST_F(KitTest, TheStepBudgetEndsAScriptThatNeverCloses)
{
    {
        // The session lives in a scope of its own because its destructor reports the steps that
        // were never run.
        testkit::Session session;
        session.SetStepBudget(3);
        // Three of the five steps use up the budget. Together they advance 30 ms, short of the
        // first tick at 1000 ms, and none of them closes the dialog.
        for (int i = 0; i < 5; ++i) {
            session.Then([](Operator& op) { op.Advance(Milliseconds(10)); });
        }
        EXPECT_EQ(Run(session), std::nullopt);
        EXPECT_THAT(failures, ElementsAre(HasSubstr("step budget of 3")));
    }
    EXPECT_THAT(failures, ElementsAre(HasSubstr("step budget of 3"), HasSubstr("step 4 was never run"),
                                      HasSubstr("step 5 was never run")));
}

TEST_F(KitTest, AStepThatThrowsIsReportedAndAbortsTheScript)
{
    testkit::Session session;
    session.Then("opening the question", [](Operator& op) { op.Click(IDC_ASK); })
        .Then("checking the question", [](Operator&) { throw std::runtime_error("unexpected text"); });
    // The kit catches the step's exception, reports it under the step's name and aborts the run,
    // so Run returns nullopt instead of throwing.
    EXPECT_EQ(Run(session), std::nullopt);
    EXPECT_THAT(failures, ElementsAre(HasSubstr("checking the question threw: unexpected text")));
    EXPECT_THAT(platform::TopLevelWindows(), IsEmpty());
}

TEST_F(KitTest, TheSessionRestoresTheClockAndDriver)
{
    platform::Clock* clock_before = &platform::CurrentClock();
    platform::Driver* driver_before = &platform::CurrentDriver();
    {
        // The constructor installs the clock and driver, before any Run, and the destructor puts
        // the earlier ones back at the end of this scope. Comparing addresses shows that they are
        // the same objects.
        testkit::Session session;
        EXPECT_EQ(&platform::CurrentClock(), &session.clock());
        EXPECT_EQ(&platform::CurrentDriver(), &session.driver());
    }
    EXPECT_EQ(&platform::CurrentClock(), clock_before);
    EXPECT_EQ(&platform::CurrentDriver(), driver_before);
}

}  // namespace
