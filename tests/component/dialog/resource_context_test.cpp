// The resource context: every entry into the component leaves the class library's current
// resource handle as it found it, also when a host call throws anywhere, and the host is only
// ever called inside the component's context. The wait cursor is balanced on a throw too.
#include <platform/module_state.h>

#include "dialog_fixture.h"

namespace nettest_test {
namespace {

HINSTANCE& CurrentResourceHandle()
{
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

// Sets a resource handle of the test's own choosing for the test's duration.
class ResourceContext : public DialogTest {
protected:
    ResourceContext() : saved_(CurrentResourceHandle()) { CurrentResourceHandle() = StringsModule(); }
    ~ResourceContext() override { CurrentResourceHandle() = saved_; }

private:
    HINSTANCE saved_;
};

TEST_F(ResourceContext, EveryEntryRestoresTheCallersHandle)
{
    auto* created = new TestDialog(&host, nullptr);
    EXPECT_EQ(CurrentResourceHandle(), StringsModule());
    created->SetUnitNo(0);
    EXPECT_EQ(CurrentResourceHandle(), StringsModule());
    EXPECT_EQ(created->GetCurrentUnitNo(), 0);
    EXPECT_EQ(CurrentResourceHandle(), StringsModule());
    Then([&](Operator& op) {
        EXPECT_EQ(CurrentResourceHandle(), StringsModule());  // between messages: the host's
        op.AdvanceToNextTimer();
    });
    Then([&](Operator& op) {
        EXPECT_EQ(CurrentResourceHandle(), StringsModule());
        op.Click(IDC_NETTEST_TESTOK);
    });
    Then([&](Operator& op) {  // a message that the component shows runs inside its context
        EXPECT_EQ(CurrentResourceHandle(), ComponentModule());
        op.Answer(IDOK);
    });
    Then([](Operator& op) { op.Click(IDOK); });
    EXPECT_EQ(RunDialog(*created), IDOK);
    EXPECT_EQ(CurrentResourceHandle(), StringsModule());
    const std::size_t calls = host.calls.size();
    EXPECT_GT(calls, 10u);  // each checked the component's context
    delete static_cast<GCNetNwTestDlg_Abstruct*>(created);
    EXPECT_EQ(CurrentResourceHandle(), StringsModule());
    EXPECT_EQ(host.calls.size(), calls);
}

// A host operation that throws, and the operator's actions that lead to it.
struct Throw {
    friend void PrintTo(const Throw& c, std::ostream* os) { *os << c.operation; }
    const char* operation;
    void (*arrange)(FakeHost& host);
    std::vector<void (*)(Operator&)> steps;
    // The flag as the exception leaves it: the component catches nothing and cleans up nothing
    // beyond the resource context and the wait cursor.
    BOOL monitoring;
};

class HostThrows : public ResourceContext, public testing::WithParamInterface<Throw> {};

TEST_P(HostThrows, TheExceptionReachesTheHostWithTheContextRestored)
{
    const Throw& scripted = GetParam();
    scripted.arrange(host);
    host.ThrowOn(scripted.operation);
    for (auto* step : scripted.steps) {
        Then(step);
    }
    EXPECT_THROW(Run(), HostFault);
    EXPECT_EQ(CurrentResourceHandle(), StringsModule());
    EXPECT_FALSE(platform::WaitCursorShown());
    EXPECT_EQ(TestApp().WaitCursorCount(), 0);
    EXPECT_FALSE(platform::IsWindow(dialog.m_hWnd));
    EXPECT_EQ(dialog.m_bMonitoring, scripted.monitoring);
}

void Nothing(FakeHost&) {}
void Wide(FakeHost& host)
{
    host.wide_group_range = 1;
}
void Tick(Operator& op)
{
    op.AdvanceToNextTimer();
}
void Execute(Operator& op)
{
    op.Click(IDC_NETTEST_TESTOK);
}
void Escape(Operator& op)
{
    op.PressKey(Key::Escape);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, HostThrows,
    testing::Values(Throw{"IsWideGroupRange", Nothing, {}, FALSE}, Throw{"IsNetTestBarred", Wide, {}, FALSE},
                    Throw{"GetUnitCount", Nothing, {}, FALSE}, Throw{"SelectUnit", Nothing, {}, FALSE},
                    Throw{"GetUnitUsable", Nothing, {}, FALSE}, Throw{"GetUnitNetInfo", Nothing, {}, FALSE},
                    Throw{"GetTotalStations", Nothing, {}, FALSE}, Throw{"MonitorStart", Nothing, {}, FALSE},
                    Throw{"ReadMonitorData", Nothing, {Tick}, TRUE},
                    Throw{"MonitorStop", Nothing, {Escape}, TRUE},
                    Throw{"ExecNetTest", Nothing, {Execute}, TRUE}),
    [](const testing::TestParamInfo<Throw>& info) { return std::string(info.param.operation); });

}  // namespace
}  // namespace nettest_test
