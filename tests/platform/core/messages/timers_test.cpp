// Timers and the loop's order of work: a due timer waits for queued messages and painting,
// re-arming restarts it, a fired timer is due again one period later (once, however late), timers
// due together fire in the order armed, each window's timers are its own, and temporary CWnd
// objects live until their own loop is idle.
#include "windows_test.h"

namespace {

using platform::Milliseconds;
using platform::input::Key;
using testing::ElementsAre;
using testkit::Operator;

class TimersTest : public WindowsTest {
protected:
    std::optional<int> Run(testkit::Session& session)
    {
        return session.Run([this] { return dialog.DoModal(); });
    }

    // The events from the first timer on.
    std::vector<std::string> EventsSince(const std::string& first) const
    {
        auto from = std::find(dialog.events.begin(), dialog.events.end(), first);
        return {from, dialog.events.end()};
    }

    TestDialog dialog;
};

TEST_F(TimersTest, ADueTimerWaitsForQueuedMessagesAndPainting)
{
    int paints_before = 0;
    int paints_at_tick = 0;
    dialog.on_timer = [&](TestDialog& d, UINT) {
        paints_at_tick = platform::PaintCount(Control(d, IDC_LABEL));
        d.KillTimer(7);
    };
    testkit::Session session;
    session
        .Then([&](Operator& op) {
            dialog.SetTimer(7, 50, nullptr);
            op.Advance(Milliseconds{50});  // due now, behind what follows
            dialog.PostMessage(WM_USER + 1);
            dialog.GetDlgItem(IDC_LABEL)->Invalidate();
            paints_before = platform::PaintCount(Control(dialog, IDC_LABEL));
        })
        .Then([&](Operator& op) {
            EXPECT_THAT(EventsSince("message 1"), ElementsAre("message 1", "timer 7"));
            EXPECT_EQ(paints_at_tick, paints_before + 1);
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(Run(session), IDCANCEL);
}

TEST_F(TimersTest, SettingAnArmedTimerRestartsItAndKillingAnUnarmedOneIsHarmless)
{
    testkit::Session session;
    session
        .Then([&](Operator& op) {
            EXPECT_EQ(dialog.SetTimer(7, 100, nullptr), 7u);
            op.Advance(Milliseconds{60});
        })
        .Then([&](Operator& op) {
            dialog.SetTimer(7, 100, nullptr);
            EXPECT_EQ(platform::NextTimerDue(), op.Now() + Milliseconds{100});
            EXPECT_TRUE(dialog.KillTimer(7));
            EXPECT_FALSE(dialog.KillTimer(7));
            EXPECT_FALSE(dialog.KillTimer(8));
            EXPECT_EQ(dialog.SetTimer(0, 100, nullptr), 0u);
            EXPECT_EQ(platform::NextTimerDue(), std::nullopt);
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(Run(session), IDCANCEL);
    EXPECT_EQ(std::count(dialog.events.begin(), dialog.events.end(), "timer 7"), 0);
}

TEST_F(TimersTest, AFiredTimerIsDueAgainOnePeriodLaterAndALateOneFiresOnce)
{
    testkit::Session session;
    session
        .Then([&](Operator& op) {
            dialog.SetTimer(7, 100, nullptr);
            op.AdvanceToNextTimer();
        })
        .Then([&](Operator& op) {
            EXPECT_EQ(op.Now(), Milliseconds{100});
            EXPECT_EQ(platform::NextTimerDue(), Milliseconds{200});
            op.Advance(Milliseconds{350});
        })
        .Then([&](Operator& op) {
            EXPECT_EQ(std::count(dialog.events.begin(), dialog.events.end(), "timer 7"), 2);
            EXPECT_EQ(platform::NextTimerDue(), Milliseconds{550});
            dialog.KillTimer(7);
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(Run(session), IDCANCEL);
}

TEST_F(TimersTest, TimersDueTogetherFireEarliestFirstAndCallbacksTakeTheirOwnTicks)
{
    static std::vector<std::pair<HWND, UINT_PTR>> callbacks;
    callbacks.clear();
    testkit::Session session;
    session
        .Then([&](Operator& op) {
            dialog.SetTimer(1, 300, nullptr);
            dialog.SetTimer(2, 100, nullptr);
            dialog.SetTimer(5, 200, [](HWND window, UINT message, UINT_PTR id, DWORD) {
                if (message == WM_TIMER) callbacks.emplace_back(window, id);
            });
            op.Advance(Milliseconds{300});
        })
        .Then([&](Operator& op) {
            EXPECT_THAT(EventsSince("timer 2"), ElementsAre("timer 2", "timer 1"));
            EXPECT_THAT(callbacks, ElementsAre(std::pair<HWND, UINT_PTR>{dialog.m_hWnd, 5}));
            for (UINT_PTR id : {1, 2, 5}) dialog.KillTimer(id);
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(Run(session), IDCANCEL);
}

// Re-arming counts as arming anew, so a timer re-armed to fall due with others fires after them
// although it was armed before them at first.
TEST_F(TimersTest, TimersDueAtTheSameMomentFireInTheOrderArmed)
{
    testkit::Session session;
    session
        .Then([&](Operator& op) {
            dialog.SetTimer(3, 150, nullptr);
            dialog.SetTimer(4, 200, nullptr);
            dialog.SetTimer(5, 200, nullptr);
            op.Advance(Milliseconds{100});
        })
        .Then([&](Operator& op) {
            dialog.SetTimer(3, 100, nullptr);  // due with 4 and 5 now
            dialog.events.push_back("re-armed");
            op.Advance(Milliseconds{100});
        })
        .Then([&](Operator& op) {
            EXPECT_THAT(EventsSince("re-armed"), ElementsAre("re-armed", "timer 4", "timer 5", "timer 3"));
            for (UINT_PTR id : {3, 4, 5}) dialog.KillTimer(id);
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(Run(session), IDCANCEL);
}

// Many timers, armed out of order, some killed and one re-armed: they fire by due time, ties in
// the order they were (last) armed.
TEST_F(TimersTest, ManyTimersFireByDueTimeAndTiesByArmingOrder)
{
    constexpr UINT_PTR kTimers = 40;
    const auto period = [](UINT_PTR id) { return static_cast<UINT>(10 * ((id * 17) % 23 + 1)); };
    std::vector<std::string> expected;
    testkit::Session session;
    session
        .Then([&](Operator& op) {
            std::vector<UINT_PTR> order;  // the arming order of the timers left armed
            for (UINT_PTR id = 1; id <= kTimers; ++id) {
                dialog.SetTimer(id, period(id), nullptr);
                order.push_back(id);
            }
            for (UINT_PTR id = 7; id <= kTimers; id += 7) {
                EXPECT_TRUE(dialog.KillTimer(id));
                std::erase(order, id);
            }
            dialog.SetTimer(5, period(5), nullptr);  // restarted: now the last armed
            std::erase(order, UINT_PTR{5});
            order.push_back(5);
            std::stable_sort(order.begin(), order.end(),
                             [&](UINT_PTR a, UINT_PTR b) { return period(a) < period(b); });
            for (UINT_PTR id : order) expected.push_back("timer " + std::to_string(id));
            op.Advance(Milliseconds{230});  // the longest period: every timer is due once
        })
        .Then([&](Operator& op) {
            EXPECT_EQ(EventsSince(expected.front()), expected);
            for (UINT_PTR id = 1; id <= kTimers; ++id) dialog.KillTimer(id);
            EXPECT_EQ(platform::NextTimerDue(), std::nullopt);
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(Run(session), IDCANCEL);
}

// A timer belongs to its window: another window's timer of the same identifier is neither
// restarted by arming this one nor killed with it.
TEST_F(TimersTest, TimersOfTwoWindowsWithTheSameIdentifierAreApart)
{
    TestDialog* inner_dialog = nullptr;
    dialog.on_init = [](TestDialog& d) {
        d.SetTimer(7, 100, nullptr);
        return TRUE;
    };
    dialog.on_click = [&](TestDialog& d, int) {
        TestDialog inner(IDD_PLAIN, &d);
        inner.on_init = [](TestDialog& i) {
            i.SetTimer(7, 300, nullptr);
            return TRUE;
        };
        inner_dialog = &inner;
        inner.DoModal();
        inner_dialog = nullptr;
    };
    testkit::Session session;
    session.Then([](Operator& op) { op.Click(IDC_ASK); })
        .Then([&](Operator& op) {
            ASSERT_NE(inner_dialog, nullptr);
            EXPECT_EQ(platform::NextTimerDue(), Milliseconds{100});
            EXPECT_TRUE(inner_dialog->KillTimer(7));
            EXPECT_EQ(platform::NextTimerDue(), Milliseconds{100});
            op.AdvanceToNextTimer();
        })
        .Then([&](Operator& op) {
            EXPECT_EQ(std::count(dialog.events.begin(), dialog.events.end(), "timer 7"), 1);
            EXPECT_EQ(std::count(inner_dialog->events.begin(), inner_dialog->events.end(), "timer 7"), 0);
            dialog.KillTimer(7);
            op.PressKey(Key::Escape);
        })
        .Then([](Operator& op) { op.PressKey(Key::Escape); });
    EXPECT_EQ(Run(session), IDCANCEL);
}

TEST_F(TimersTest, DestroyingAWindowKillsItsTimers)
{
    dialog.on_init = [](TestDialog& d) {
        d.SetTimer(9, 1000, nullptr);
        d.EndDialog(IDOK);
        return TRUE;
    };
    testkit::Session session;
    EXPECT_EQ(Run(session), IDOK);
    EXPECT_EQ(platform::NextTimerDue(), std::nullopt);
}

TEST_F(TimersTest, TemporaryObjectsLiveUntilTheirOwnLoopIsIdle)
{
    std::string written_after_box;
    dialog.on_click = [&](TestDialog& d, int) {
        CWnd* label = d.GetDlgItem(IDC_LABEL);
        AfxMessageBox("Nested");
        label->SetWindowText("after the box");  // still valid: made by this loop, not the box's
        CString text;
        label->GetWindowText(text);
        written_after_box = text.str();
    };
    testkit::Session session;
    session
        .Then([&](Operator& op) {
            CWnd* label = dialog.GetDlgItem(IDC_LABEL);
            EXPECT_EQ(dialog.GetDlgItem(IDC_LABEL), label);
            EXPECT_EQ(CWnd::FromHandlePermanent(label->m_hWnd), nullptr);
            EXPECT_EQ(CWnd::FromHandle(dialog.m_hWnd), &dialog);
            EXPECT_GE(platform::TemporaryObjectCount(), 1);
            op.Click(IDC_ASK);
        })
        .Then([&](Operator& op) {
            EXPECT_EQ(platform::TemporaryObjectCount(), 1);  // the handler's label, made before the box
            op.Answer(IDOK);
        })
        .Then([&](Operator& op) {
            EXPECT_EQ(written_after_box, "after the box");
            EXPECT_EQ(platform::TemporaryObjectCount(), 0);
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(Run(session), IDCANCEL);
}

}  // namespace
