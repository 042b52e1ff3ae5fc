// The dialog deleted by its host while one of its handlers waits in a nested loop: in each of its
// own message boxes, and in a message box that the host opens from inside one of its calls. The
// handler must not touch the deleted object (the sanitizers see it when it does): it
// makes no further host call, and the resource context, the wait cursor, the windows and the
// timer are as the host left them before it opened the dialog.
#include <utility>

#include <platform/message_box.h>
#include <platform/module_state.h>

#include "dialog_fixture.h"

namespace nettest_test {
namespace {

HINSTANCE& CurrentResourceHandle()
{
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

constexpr const char* kHostsMessage = "The host is busy.";

// A host that shows a message of its own while `operation` runs.
void HostMessageDuring(FakeHost& host, const char* operation)
{
    host.on_call = [operation](const std::string& call) {
        if (call.rfind(operation, 0) == 0) {
            AfxMessageBox(kHostsMessage, MB_OK);
        }
    };
}

struct Deletion {
    friend void PrintTo(const Deletion& c, std::ostream* os) { *os << c.name; }
    const char* name;
    void (*arrange)(FakeHost& host);
    std::vector<void (*)(Operator&)> open;  // the operator's steps that open the message
    const char* message;
    int answer;  // given after the deletion
};

class DeletedInAMessage : public DialogTest, public testing::WithParamInterface<Deletion> {
protected:
    DeletedInAMessage() : saved_(CurrentResourceHandle()) { CurrentResourceHandle() = StringsModule(); }
    ~DeletedInAMessage() override
    {
        delete deleted_;  // only when the test failed before it deleted the dialog
        CurrentResourceHandle() = saved_;
    }

    TestDialog* deleted_ = new TestDialog(&host, nullptr);

private:
    HINSTANCE saved_;
};

TEST_P(DeletedInAMessage, TheHandlerReturnsAtOnceAndLeavesNothingBehind)
{
    const Deletion& deletion = GetParam();
    deletion.arrange(host);
    for (auto* step : deletion.open) {
        Then(step);
    }
    std::size_t calls_before_deletion = 0;
    Then([&](Operator& op) {
        ASSERT_TRUE(op.MessageBox().has_value());
        EXPECT_EQ(op.MessageBoxText(), deletion.message);
        calls_before_deletion = host.calls.size();
        delete static_cast<GCNetNwTestDlg_Abstruct*>(std::exchange(deleted_, nullptr));
        op.Answer(deletion.answer);
    });
    TestDialog* dialog_run = deleted_;
    EXPECT_EQ(session.Run([dialog_run] { return dialog_run->DoModal(); }), -1);

    EXPECT_EQ(deleted_, nullptr) << "the message never came";
    EXPECT_EQ(host.calls.size(), calls_before_deletion) << "a host call after the deletion";
    EXPECT_EQ(CurrentResourceHandle(), StringsModule());
    EXPECT_EQ(TestApp().WaitCursorCount(), 0);
    EXPECT_FALSE(platform::WaitCursorShown());
    EXPECT_THAT(platform::TopLevelWindows(), testing::IsEmpty());
    EXPECT_EQ(platform::NextTimerDue(), std::nullopt);
}

void Tick(Operator& op)
{
    op.AdvanceToNextTimer();
}
void Execute(Operator& op)
{
    op.Click(IDC_NETTEST_TESTOK);
}
void PickStation(Operator& op)
{
    op.Click(IDC_NETTEST_IND_ST);
}
void PickGroup(Operator& op)
{
    op.Click(IDC_NETTEST_GROUP);
}
template <const char* text>
void TypeStation(Operator& op)
{
    op.ReplaceText(IDC_NETTEST_ST_NO, text);
}
template <const char* text>
void TypeGroup(Operator& op)
{
    op.ReplaceText(IDC_NETTEST_GROUP_NO, text);
}

constexpr char k65[] = "65";
constexpr char k20[] = "20";
constexpr char k0[] = "0";
constexpr char k33[] = "33";

void Plain(FakeHost&) {}
void Wide(FakeHost& host)
{
    host.wide_group_range = 1;
}
void ModuleError(FakeHost& host)
{
    host.steady_read.data.monitorError = 1;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, DeletedInAMessage,
    testing::Values(
        Deletion{"StationOutOfRange",
                 Plain,
                 {PickStation, TypeStation<k65>, Execute},
                 "Enter a station number from 1 to 64.",
                 IDOK},
        Deletion{"StationAboveTheTotal",
                 Plain,
                 {PickStation, TypeStation<k20>, Execute},
                 "The station number exceeds the station total.",
                 IDOK},
        Deletion{"NarrowGroupOutOfRange",
                 Plain,
                 {PickGroup, TypeGroup<k0>, Execute},
                 "Enter a group number from 1 to 9.",
                 IDOK},
        Deletion{"WideGroupOutOfRange",
                 Wide,
                 {PickGroup, TypeGroup<k33>, Execute},
                 "Enter a group number from 1 to 32.",
                 IDOK},
        Deletion{"ForcedStartQuestionAnsweredYes",
                 Plain,
                 {[](Operator& op) { op.Click(IDC_NETTEST_FORCE_START); }, Execute},
                 "Start the link by force?",
                 IDYES},
        Deletion{"ForcedStartQuestionAnsweredNo",
                 Plain,
                 {[](Operator& op) { op.Click(IDC_NETTEST_FORCE_START); }, Execute},
                 "Start the link by force?",
                 IDNO},
        Deletion{"LinkStartCompleted", Plain, {Execute}, "Link start completed.", IDOK},
        Deletion{"LinkStopCompleted",
                 Plain,
                 {[](Operator& op) { op.Click(IDC_NETTEST_LINK_STOP); }, Execute},
                 "Link stop completed.",
                 IDOK},
        Deletion{"TicksModuleError", ModuleError, {Tick}, "The module information cannot be used.", IDOK},
        Deletion{"HostsMessageDuringTheTest",
                 [](FakeHost& host) { HostMessageDuring(host, "ExecNetTest"); },
                 {Execute},
                 kHostsMessage,
                 IDOK},
        Deletion{"HostsMessageDuringTheTicksRead",
                 [](FakeHost& host) { HostMessageDuring(host, "ReadMonitorData"); },
                 {Tick},
                 kHostsMessage,
                 IDOK}),
    [](const testing::TestParamInfo<Deletion>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nettest_test
