// Modal runs and their nesting: a message box that keeps the timer ticking, EndDialog before the
// window shows, a dialog deleted inside its own loop or its window destroyed, a second DoModal
// during a run, the owner disabled and enabled again on every way out, and outer loops that end
// after inner ones.
#include <stdexcept>

#include "windows_test.h"

namespace {

using platform::input::Key;
using testing::ElementsAre;
using testing::HasSubstr;
using testkit::Operator;

// Each test queues steps with Then, and Run opens the dialog and hands back what DoModal returned.
// The steps run while a modal loop is idle, whichever loop is innermost at that moment, so a step
// can act inside a message box or dialog that an earlier step opened. Handlers and steps share the
// test's local variables by reference, which works because Run does not return before the modal
// run is over.
class ModalLoopTest : public WindowsTest {};

// Compares whole strings, so a longer event that merely starts with the same text is not counted.
long Count(const std::vector<std::string>& events, const std::string& event)
{
    return std::count(events.begin(), events.end(), event);
}

TEST_F(ModalLoopTest, AMessageBoxOpenedWhileATimerIsArmedKeepsReceivingTicks)
{
    TestDialog dialog;
    int answer = 0;
    dialog.on_init = [](TestDialog& d) {
        // Armed before the window shows, so the timer is already running when the click opens the
        // box.
        d.SetTimer(3, 100, nullptr);
        return TRUE;
    };
    dialog.on_click = [&](TestDialog&, int) {
        // The box runs its own loop inside this handler: answer stays 0 until a later step answers
        // the box, and the steps between run in the box's loop.
        answer = AfxMessageBox("Really?", MB_YESNO | MB_ICONEXCLAMATION);
    };

    testkit::Session session;
    session.Then([](Operator& op) { op.Click(IDC_ASK); })
        .Then([&](Operator& op) {
            const auto box = op.MessageBox();
            // A failed ASSERT leaves this lambda only; the steps after it still run.
            ASSERT_TRUE(box);
            EXPECT_EQ(box->text, "Really?");
            EXPECT_EQ(box->icon, platform::MessageBoxIcon::Exclamation);
            EXPECT_THAT(box->buttons, ElementsAre(IDYES, IDNO));
            EXPECT_EQ(Describe(op.ActiveWindow()).caption, "core_tests");
            EXPECT_EQ(Describe(op.ActiveWindow()).owner, dialog.m_hWnd);
            EXPECT_FALSE(dialog.IsWindowEnabled());
            op.AdvanceToNextTimer();
        })
        .Then([](Operator& op) { op.AdvanceToNextTimer(); })
        .Then([&](Operator& op) {
            // Two advances, one in each of the two steps before, give two ticks, and both reach
            // the dialog although the box has disabled it.
            EXPECT_EQ(Count(dialog.events, "timer 3"), 2);
            op.Answer(IDNO);
        })
        .Then([&](Operator& op) {
            EXPECT_EQ(answer, IDNO);
            EXPECT_TRUE(dialog.IsWindowEnabled());
            EXPECT_EQ(op.ActiveWindow(), dialog.m_hWnd);
            EXPECT_EQ(op.FocusId(), IDC_ASK);  // given back to the control that had it
            dialog.KillTimer(3);
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
}

TEST_F(ModalLoopTest, EndDialogDuringInitialisationEndsTheRunBeforeTheWindowShows)
{
    TestDialog dialog;
    dialog.on_init = [](TestDialog& d) {
        d.EndDialog(IDCANCEL);
        return TRUE;
    };
    testkit::Session session;  // no step: the loop never goes idle
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    // The window is created and destroyed without ever being shown, hence "hidden" where a run
    // that got going records "shown".
    EXPECT_THAT(dialog.events, ElementsAre("init", "destroy hidden"));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(platform::FocusWindow(), nullptr);
}

TEST_F(ModalLoopTest, InitialisationAnsweringFalseKeepsTheFocusItChose)
{
    // The handler puts the focus on IDC_NAME both times. After TRUE the dialog sets its own
    // initial focus, IDC_A, over that choice; after FALSE it leaves the focus alone.
    for (const BOOL answer : {TRUE, FALSE}) {
        TestDialog dialog;
        dialog.on_init = [answer](TestDialog& d) {
            d.GetDlgItem(IDC_NAME)->SetFocus();
            return answer;
        };
        testkit::Session session;
        session.Then([answer](Operator& op) {
            EXPECT_EQ(op.FocusId(), answer ? IDC_A : IDC_NAME);
            op.PressKey(Key::Escape);
        });
        EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    }
}

// Deletes itself from its own click handler, inside its own modal loop.
class SelfDeletingDialog : public CDialog {
public:
    // The flag lives in the caller and must outlive the dialog, since the object cannot be asked
    // anything once it is gone.
    SelfDeletingDialog(CWnd* parent, bool& deleted) : CDialog(IDD_FORM, parent), deleted_(deleted) {}
    ~SelfDeletingDialog() override { deleted_ = true; }

protected:
    // Needs an object made with new, and nothing on the way back from this handler to DoModal's
    // return may touch the object again.
    afx_msg void OnAsk() { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    bool& deleted_;
};

// clang-format off
BEGIN_MESSAGE_MAP(SelfDeletingDialog, CDialog)
    ON_BN_CLICKED(IDC_ASK, OnAsk)
END_MESSAGE_MAP()
// clang-format on

TEST_F(ModalLoopTest, ADialogDeletedInsideItsOwnLoopEndsItsRunWithMinusOne)
{
    TestDialog owner;
    bool deleted = false;
    int inner_result = 0;
    owner.on_click = [&](TestDialog& d, int) {
        // Nobody keeps the pointer, because the dialog frees itself. No EndDialog call gave this
        // run a result, so DoModal answers -1.
        inner_result = (new SelfDeletingDialog(&d, deleted))->DoModal();
    };

    testkit::Session session;
    session.Then([](Operator& op) { op.Click(IDC_ASK); })
        .Then([&](Operator& op) {
            // Both dialogs have an IDC_ASK, so this makes sure that the next click goes to the
            // inner one.
            EXPECT_NE(op.ActiveWindow(), owner.m_hWnd);
            op.Click(IDC_ASK);
        })
        .Then([&](Operator& op) {
            EXPECT_TRUE(deleted);
            EXPECT_EQ(inner_result, -1);
            // Deleting the object took its window with it; only the owner's is left.
            EXPECT_EQ(platform::TopLevelWindows(), std::vector<HWND>{owner.m_hWnd});
            EXPECT_TRUE(owner.IsWindowEnabled());
            EXPECT_EQ(op.ActiveWindow(), owner.m_hWnd);
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return owner.DoModal(); }), IDCANCEL);
}

// Deletes itself while its window is being destroyed, from the window's WM_DESTROY.
class DeletedOnDestroyDialog : public CDialog {
public:
    explicit DeletedOnDestroyDialog(bool& deleted) : CDialog(IDD_FORM), deleted_(deleted) {}
    ~DeletedOnDestroyDialog() override { deleted_ = true; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Every other message takes the usual way. WM_DESTROY must not go on to CDialog after the
        // delete, as that would run a member function on a freed object.
        if (message != WM_DESTROY) return CDialog::WindowProc(message, wParam, lParam);
        delete this;
        return 0;
    }
    // Would normally follow the window's destruction, but by then the object is gone, so any call
    // is a failure.
    void PostNcDestroy() override { ADD_FAILURE() << "called on a deleted object"; }

private:
    bool& deleted_;
};

TEST_F(ModalLoopTest, AnObjectDeletedWhileItsWindowIsBeingDestroyedIsNotTouchedAfterwards)
{
    bool deleted = false;
    testkit::Session session;
    session.Then([](Operator& op) { op.PressKey(Key::Escape); });
    // Escape had already ended the run with IDCANCEL before the window was destroyed, so that
    // result comes back although the object did not survive to hold it.
    EXPECT_EQ(session.Run([&] { return (new DeletedOnDestroyDialog(deleted))->DoModal(); }), IDCANCEL);
    EXPECT_TRUE(deleted);
}

// Destroyed from outside its messages, with the object alive: the run ends, it does not wait on.
TEST_F(ModalLoopTest, ARunWhoseWindowIsDestroyedEndsWithMinusOne)
{
    TestDialog dialog;
    testkit::Session session;
    session.Then([&](Operator&) { EXPECT_TRUE(dialog.DestroyWindow()); });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), -1);
    EXPECT_THAT(dialog.events, ElementsAre("init", "destroy shown"));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST_F(ModalLoopTest, ASecondDoModalWhileTheRunIsInProgressAnswersMinusOne)
{
    TestDialog dialog;
    int second = 0;
    // The refused call returns at once, without a nested loop, so the handler finishes and the
    // next step runs in the first run's loop.
    dialog.on_click = [&](TestDialog& d, int) { second = d.DoModal(); };
    testkit::Session session;
    session.Then([](Operator& op) { op.Click(IDC_ASK); }).Then([&](Operator& op) {
        EXPECT_EQ(second, -1);
        EXPECT_EQ(platform::TopLevelWindows().size(), 1u);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    EXPECT_EQ(Count(dialog.events, "init"), 1);
}

// The chosen value decides how the inner run is set up, which steps are queued and which error
// text is expected.
enum class InnerEnd { Normally, InitialisationThrows, HandlerThrows };

const char* NameOf(InnerEnd end)
{
    switch (end) {
        case InnerEnd::Normally:
            return "Normally";
        case InnerEnd::InitialisationThrows:
            return "InitialisationThrows";
        case InnerEnd::HandlerThrows:
            return "HandlerThrows";
    }
    // Reached only by a value outside the three enumerators.
    return "Unknown";
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// InnerEnd.
void PrintTo(InnerEnd end, std::ostream* os)
{
    *os << NameOf(end);
}

class OwnerTest : public ModalLoopTest, public testing::WithParamInterface<InnerEnd> {};

TEST_P(OwnerTest, TheOwnerIsDisabledWhileTheInnerDialogRunsAndEnabledAgainOnEveryWayOut)
{
    const InnerEnd end = GetParam();
    TestDialog owner;
    std::string caught;
    bool enabled_after = false;
    owner.on_click = [&](TestDialog& d, int) {
        TestDialog inner(IDD_PLAIN, &d);
        if (end == InnerEnd::InitialisationThrows)
            inner.on_init = [](TestDialog&) -> BOOL { throw std::runtime_error("init failed"); };
        if (end == InnerEnd::HandlerThrows)
            inner.on_click = [](TestDialog&, int) { throw std::runtime_error("handler failed"); };
        try {
            inner.DoModal();
        } catch (const std::runtime_error& error) {
            // The exception crosses the inner DoModal and stops here, so the owner's own loop
            // carries on. After a normal end caught stays empty.
            caught = error.what();
        }
        // Read while inner still exists, so it is DoModal's way out that enabled the owner and not
        // the destructor of inner.
        enabled_after = d.IsWindowEnabled() != FALSE;
    };

    testkit::Session session;
    session.Then([](Operator& op) { op.Click(IDC_ASK); });
    // When initialisation throws, the inner loop never starts; this step would then run in the
    // owner's loop, where the owner is enabled and the checks would fail.
    if (end != InnerEnd::InitialisationThrows) {
        session.Then([&](Operator& op) {
            EXPECT_FALSE(owner.IsWindowEnabled());
            EXPECT_THAT(op.TryClickIn(owner.m_hWnd, IDC_A).refusal, HasSubstr("not in the active window"));
            if (end == InnerEnd::Normally) op.PressKey(Key::Escape);
            if (end == InnerEnd::HandlerThrows) op.Click(IDC_GO);
        });
    }
    session.Then([&](Operator& op) {
        EXPECT_TRUE(enabled_after);
        EXPECT_EQ(caught, end == InnerEnd::Normally        ? ""
                          : end == InnerEnd::HandlerThrows ? "handler failed"
                                                           : "init failed");
        EXPECT_EQ(platform::TopLevelWindows(), std::vector<HWND>{owner.m_hWnd});
        EXPECT_EQ(op.FocusId(), IDC_ASK);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(session.Run([&] { return owner.DoModal(); }), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(InnerRuns, OwnerTest,
                         testing::Values(InnerEnd::Normally, InnerEnd::InitialisationThrows,
                                         InnerEnd::HandlerThrows),
                         [](const testing::TestParamInfo<InnerEnd>& info) {
                             // Becomes the last part of the test's name, so it must be unique and
                             // free of spaces.
                             return std::string(NameOf(info.param));
                         });

TEST_F(ModalLoopTest, AnOuterRunEndedFromAnInnerLoopEndsWhenTheInnerOneHasEnded)
{
    TestDialog owner;
    int inner_result = 0;
    owner.on_click = [&](TestDialog& d, int) {
        TestDialog inner(IDD_PLAIN, &d);
        // Ends the outer run from within the inner loop: IDOK is noted for the owner, but its loop
        // cannot finish until this handler's caller, the inner DoModal, has returned.
        inner.on_click = [&](TestDialog&, int) { d.EndDialog(IDOK); };
        inner_result = inner.DoModal();
        d.events.push_back("inner ended");
    };
    testkit::Session session;
    session.Then([](Operator& op) { op.Click(IDC_ASK); })
        .Then([](Operator& op) { op.Click(IDC_GO); })
        .Then([&](Operator& op) {
            EXPECT_NE(op.ActiveWindow(), owner.m_hWnd);  // the inner dialog runs on
            // Goes to the inner dialog, which ends with IDCANCEL. The owner needs no step of its
            // own and then returns the IDOK noted earlier.
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return owner.DoModal(); }), IDOK);
    EXPECT_EQ(inner_result, IDCANCEL);
    // "inner ended" before "destroy shown" proves the order: the owner's window outlives the inner
    // run.
    EXPECT_THAT(owner.events, ElementsAre("init", Clicked(IDC_ASK), "inner ended", "destroy shown"));
}

}  // namespace
