// The host-fault matrix: each of the eleven operations that the dialog calls, spoiled in each of
// five ways (failing, throwing, answering out of range, answering late, running a nested loop of
// its own) at each of its calls in one operator session: start-up on four modules, ticks, a
// module switch, a test of each kind and operation, a rejection, a confirmed forced start and
// Escape. Whatever the dialog then does, it must give everything back: the host's resource
// handle, a balanced wait cursor, no window, no timer and no temporary object left, and an
// exception only where the host threw one.
//
// The operator adapts to what the fault causes: it answers any message box (yes to a question),
// after letting the monitoring timer fire once under it where one is armed; it skips an action
// whose control is disabled or a tick when no timer is armed, and presses Escape once its plan
// is done.
#include <functional>

#include <platform/module_state.h>

#include "dialog_fixture.h"
#include "faulty_host.h"

namespace nettest_test {
namespace {

HINSTANCE& CurrentResourceHandle()
{
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

// One action of the plan; false when it cannot be done now (it is then skipped).
using Action = std::function<bool(Operator&)>;

Action Tick()
{
    return [](Operator& op) {
        if (!op.NextTimerDue()) return false;
        op.AdvanceToNextTimer();
        return true;
    };
}

Action Click(int id)
{
    return [id](Operator& op) {
        if (!op.Enabled(id) || !op.Visible(id)) return false;
        op.Click(id);
        return true;
    };
}

Action Type(int id, const std::string& text)
{
    return [id, text](Operator& op) {
        if (!op.Enabled(id)) return false;
        op.ReplaceText(id, text);
        return true;
    };
}

std::vector<Action> OperatorPlan()
{
    return {
        Tick(),
        Tick(),
        Click(IDC_NETTEST_RD_UNIT2),  // a module switch
        Tick(),
        Click(IDC_NETTEST_LINK_START),
        Click(IDC_NETTEST_OWN_ST),
        Click(IDC_NETTEST_TESTOK),  // the host station
        Click(IDC_NETTEST_LINK_STOP),
        Click(IDC_NETTEST_IND_ST),
        Type(IDC_NETTEST_ST_NO, "5"),
        Click(IDC_NETTEST_TESTOK),  // one station
        Click(IDC_NETTEST_GROUP),
        Type(IDC_NETTEST_GROUP_NO, "3"),
        Click(IDC_NETTEST_TESTOK),  // one group
        Click(IDC_NETTEST_ALL_ST),
        Click(IDC_NETTEST_TESTOK),  // all stations
        Click(IDC_NETTEST_IND_ST),
        Type(IDC_NETTEST_ST_NO, "65"),
        Click(IDC_NETTEST_TESTOK),  // rejected
        Click(IDC_NETTEST_FORCE_START),
        Click(IDC_NETTEST_OWN_ST),
        Click(IDC_NETTEST_TESTOK),  // confirmed
        Tick(),
    };
}

// Runs the plan, one action each time the loop is idle; message boxes are answered first.
class AdaptiveOperator {
public:
    void Step(Operator& op)
    {
        if (++wakeups_ > kBudget) {
            throw testkit::ScriptAbort("the operator's budget ran out");
        }
        if (const auto box = op.MessageBox()) {
            if (op.NextTimerDue() && op.ActiveWindow() != ticked_under_) {
                ticked_under_ = op.ActiveWindow();  // ticks go on under a rejection or the question
                op.AdvanceToNextTimer();
                return;
            }
            op.Answer(box->buttons.front());  // OK, or Yes to the question
            return;
        }
        while (next_ < plan_.size()) {
            if (plan_[next_++](op)) return;
        }
        op.PressKey(Key::Escape);
    }

private:
    static constexpr int kBudget = 400;
    std::vector<Action> plan_ = OperatorPlan();
    std::size_t next_ = 0;
    int wakeups_ = 0;
    HWND ticked_under_ = nullptr;
};

struct SessionEnd {
    std::optional<int> result;  // nullopt: the operator gave up
    bool threw = false;
    friend bool operator==(const SessionEnd&, const SessionEnd&) = default;
};

// A fresh fake, session and dialog for one run, with the spoiled call as `arrange` says.
class FaultCase {
public:
    FaultCase()
    {
        fake_.unit_count = 4;
        fake_.wide_group_range = 1;  // so that start-up and every activation ask whether the test is barred
        fake_.required_resource_handle = ComponentModule();
        faulty_.take_long = [this] { session_.clock().Advance(std::chrono::milliseconds(3500)); };
        session_.driver().SetIdleHandler(
            [this](std::optional<platform::Milliseconds>) { operator_.Step(session_.op()); });
    }

    FaultyHost& host() { return faulty_; }
    const FakeHost& fake() const { return fake_; }

    SessionEnd Run()
    {
        SessionEnd end;
        TestDialog dialog(&faulty_, nullptr);
        dialog.SetUnitNo(0);
        try {
            end.result = session_.Run([&dialog] { return dialog.DoModal(); });
        } catch (const HostFault&) {
            end.threw = true;
        }
        return end;
    }

private:
    FakeHost fake_;
    FaultyHost faulty_{fake_};
    testkit::Session session_;
    AdaptiveOperator operator_;
};

std::string KindName(HostFaultKind kind)
{
    switch (kind) {
        case HostFaultKind::Fails:
            return "Fails";
        case HostFaultKind::Throws:
            return "Throws";
        case HostFaultKind::OutOfRange:
            return "AnswersOutOfRange";
        case HostFaultKind::Slow:
            return "AnswersLate";
        case HostFaultKind::NestedLoop:
            return "RunsANestedLoop";
    }
    return "?";
}

struct Cell {
    friend void PrintTo(const Cell& c, std::ostream* os) { *os << c.operation << " " << KindName(c.kind); }
    const char* operation;
    HostFaultKind kind;
};

// The host's own resource handle is current whenever the host has control.
class HostFaults : public testing::Test {
protected:
    HostFaults() : saved_(CurrentResourceHandle()) { CurrentResourceHandle() = StringsModule(); }
    ~HostFaults() override { CurrentResourceHandle() = saved_; }

    testkit::GTestFailures failures_;

private:
    HINSTANCE saved_;
};

class HostFaultMatrix : public HostFaults, public testing::WithParamInterface<Cell> {};

// What every run must leave: the host's state as before the dialog ran.
void ExpectNothingLeft()
{
    EXPECT_EQ(CurrentResourceHandle(), StringsModule());
    EXPECT_EQ(TestApp().WaitCursorCount(), 0);
    EXPECT_FALSE(platform::WaitCursorShown());
    EXPECT_THAT(platform::TopLevelWindows(), testing::IsEmpty());
    EXPECT_EQ(platform::NextTimerDue(), std::nullopt);
    EXPECT_EQ(platform::TemporaryObjectCount(), 0);
}

int CallsInACleanSession(const std::string& operation)
{
    FaultCase clean;
    const SessionEnd end = clean.Run();
    EXPECT_EQ(end.result, IDCANCEL) << "the clean session";
    const auto found = clean.host().counts().find(operation);
    return found == clean.host().counts().end() ? 0 : found->second;
}

// The matrix is only as good as its session: without faults, it reaches every part it names.
TEST_F(HostFaults, TheSessionWithoutFaultsDoesEverythingItsPlanSays)
{
    FaultCase clean;
    EXPECT_EQ(clean.Run(), (SessionEnd{IDCANCEL, false}));
    const FakeHost& fake = clean.fake();
    EXPECT_EQ(fake.Count("SelectUnit(1)"), 2);  // start-up's question, then the module switch
    EXPECT_GE(fake.Count("ReadMonitorData(0)"), 3);
    for (const char* test : {"ExecNetTest(1,255,0)", "ExecNetTest(1,5,1)", "ExecNetTest(2,3,1)",
                             "ExecNetTest(0,0,1)", "ExecNetTest(1,255,2)"}) {
        EXPECT_EQ(fake.Count(test), 1) << test;
    }
    EXPECT_EQ(fake.calls.back(), "MonitorStop");  // Escape
    ExpectNothingLeft();
}

TEST_P(HostFaultMatrix, AtEachCallOfTheSessionLeavesNothingBehind)
{
    const Cell& cell = GetParam();
    const int calls = CallsInACleanSession(cell.operation);
    ASSERT_GT(calls, 0) << "the session never calls " << cell.operation;
    for (int occurrence = 1; occurrence <= calls; ++occurrence) {
        SCOPED_TRACE(std::string(cell.operation) + " call " + std::to_string(occurrence) + " of " +
                     std::to_string(calls) + " " + KindName(cell.kind));
        {
            FaultCase spoiled;
            spoiled.host().Spoil(cell.operation, occurrence, cell.kind);
            const SessionEnd end = spoiled.Run();
            EXPECT_TRUE(spoiled.host().spoiled());
            EXPECT_EQ(end.threw, cell.kind == HostFaultKind::Throws);
            if (!end.threw) {
                EXPECT_TRUE(end.result == IDOK || end.result == IDCANCEL) << "the operator gave up";
            }
        }
        ExpectNothingLeft();
        if (HasFailure()) return;  // one broken call is enough to read
    }
}

const char* const kOperations[] = {"IsWideGroupRange", "IsNetTestBarred", "GetUnitCount",     "SelectUnit",
                                   "GetUnitUsable",    "GetUnitNetInfo",  "GetTotalStations", "MonitorStart",
                                   "ReadMonitorData",  "MonitorStop",     "ExecNetTest"};

std::vector<Cell> AllCells()
{
    std::vector<Cell> cells;
    for (const char* operation : kOperations) {
        for (HostFaultKind kind : {HostFaultKind::Fails, HostFaultKind::Throws, HostFaultKind::OutOfRange,
                                   HostFaultKind::Slow, HostFaultKind::NestedLoop}) {
            cells.push_back(Cell{operation, kind});
        }
    }
    return cells;
}

INSTANTIATE_TEST_SUITE_P(EveryOperationAndFault, HostFaultMatrix, testing::ValuesIn(AllCells()),
                         [](const testing::TestParamInfo<Cell>& info) {
                             return std::string(info.param.operation) + "_" + KindName(info.param.kind);
                         });

}  // namespace
}  // namespace nettest_test
