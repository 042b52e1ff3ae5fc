// "Execute test": the request for each target and operation, the number checks with their
// messages and focus, the forced-start question, the completion messages, a host failure, and
// monitoring resumed or started again afterwards.
#include "dialog_fixture.h"

namespace nettest_test {
namespace {

using testing::ElementsAre;

class TestExecution : public DialogTest {
protected:
    TestExecution() { host.modules[0].total = 16; }

    // Picks the operation and the target, and types the number fields where that target needs one.
    void Choose(int operation_button, int target_button, const std::string& station = "",
                const std::string& group = "")
    {
        Then([=](Operator& op) { op.Click(operation_button); });
        Then([=](Operator& op) { op.Click(target_button); });
        if (!station.empty()) {
            Then([=](Operator& op) { op.ReplaceText(IDC_NETTEST_ST_NO, station); });
        }
        if (!group.empty()) {
            Then([=](Operator& op) { op.ReplaceText(IDC_NETTEST_GROUP_NO, group); });
        }
    }
    // Executes and, once the host call is done, answers the completion message with OK.
    void ExecuteExpectingCompletion(const std::string& completion)
    {
        Then([this](Operator& op) {
            host.Take();
            op.Click(IDC_NETTEST_TESTOK);
        });
        Then([=](Operator& op) {
            ExpectNotice(op, completion);
            EXPECT_EQ(op.NextTimerDue(), std::nullopt);  // no tick while it is open
            op.Answer(IDOK);
        });
    }
};

struct Request {
    friend void PrintTo(const Request& c, std::ostream* os) { *os << c.name; }
    const char* name;
    int operation_button;
    int target_button;
    const char* station;
    const char* group;
    int wide;
    int exchanges;  // saving exchanges before the request: the handler's and a check's
    int group_range_checks;
    const char* call;
    const char* completion;
    std::uint16_t total;  // the module's station total
};

class Requests : public TestExecution, public testing::WithParamInterface<Request> {};

TEST_P(Requests, SendTheChosenTargetAndOperationUnderTheWaitCursor)
{
    const Request& request = GetParam();
    host.wide_group_range = request.wide;
    host.modules[0].total = request.total;
    std::vector<bool> wait_cursor_during_test;
    std::vector<bool> timer_armed_during_test;
    host.on_call = [&](const std::string& call) {
        if (call.rfind("ExecNetTest", 0) == 0) {
            wait_cursor_during_test.push_back(platform::WaitCursorShown());
            timer_armed_during_test.push_back(platform::NextTimerDue().has_value());
        }
    };
    Choose(request.operation_button, request.target_button, request.station, request.group);
    ExecuteExpectingCompletion(request.completion);
    Then([&](Operator& op) {
        // Each saving exchange and each group check asks the group range once.
        std::vector<std::string> calls(
            static_cast<std::size_t>(request.exchanges + request.group_range_checks), "IsWideGroupRange");
        calls.push_back(request.call);
        EXPECT_THAT(host.Take(), testing::ElementsAreArray(calls));
        EXPECT_THAT(wait_cursor_during_test, ElementsAre(true));
        EXPECT_THAT(timer_armed_during_test, ElementsAre(false));
        EXPECT_FALSE(platform::WaitCursorShown());
        ExpectTimerArmed(op);  // monitoring goes on
        EXPECT_EQ(host.Count("MonitorStop"), 0);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, Requests,
    testing::Values(
        // The host station is number 255 whatever the station field holds.
        Request{"HostLinkStart", IDC_NETTEST_LINK_START, IDC_NETTEST_OWN_ST, "", "", 0, 1, 0,
                "ExecNetTest(1,255,0)", "Link start completed.", 16},
        Request{"StationLinkStop", IDC_NETTEST_LINK_STOP, IDC_NETTEST_IND_ST, "5", "", 0, 2, 0,
                "ExecNetTest(1,5,1)", "Link stop completed.", 16},
        Request{"StationEqualToTheTotal", IDC_NETTEST_LINK_START, IDC_NETTEST_IND_ST, "16", "", 0, 2, 0,
                "ExecNetTest(1,16,0)", "Link start completed.", 16},
        Request{"NarrowGroupNine", IDC_NETTEST_LINK_STOP, IDC_NETTEST_GROUP, "", "9", 0, 2, 1,
                "ExecNetTest(2,9,1)", "Link stop completed.", 16},
        Request{"WideGroupThirtyTwo", IDC_NETTEST_LINK_START, IDC_NETTEST_GROUP, "", "32", 1, 2, 1,
                "ExecNetTest(2,32,0)", "Link start completed.", 16},
        Request{"AllStationsLinkStop", IDC_NETTEST_LINK_STOP, IDC_NETTEST_ALL_ST, "", "", 0, 1, 0,
                "ExecNetTest(0,0,1)", "Link stop completed.", 16},
        // The upper edge of both station checks at once.
        Request{"Station64OfTotal64", IDC_NETTEST_LINK_START, IDC_NETTEST_IND_ST, "64", "", 0, 2, 0,
                "ExecNetTest(1,64,0)", "Link start completed.", 64},
        // A leading zero is a decimal digit like any other, not an octal prefix.
        Request{"StationWithALeadingZero", IDC_NETTEST_LINK_START, IDC_NETTEST_IND_ST, "08", "", 0, 2, 0,
                "ExecNetTest(1,8,0)", "Link start completed.", 16},
        Request{"WideGroupWithALeadingZero", IDC_NETTEST_LINK_START, IDC_NETTEST_GROUP, "", "09", 1, 2, 1,
                "ExecNetTest(2,9,0)", "Link start completed.", 16},
        // Any nonzero answer is the wide range, in the field's limit and the check.
        Request{"WideGroupWhenTheRangeAnswersTwo", IDC_NETTEST_LINK_START, IDC_NETTEST_GROUP, "", "32", 2, 2,
                1, "ExecNetTest(2,32,0)", "Link start completed.", 16}),
    [](const testing::TestParamInfo<Request>& info) { return std::string(info.param.name); });

// A rejected number: its message, the focus on the field at fault, nothing sent, monitoring
// untouched.
struct Rejection {
    friend void PrintTo(const Rejection& c, std::ostream* os) { *os << c.name; }
    const char* name;
    int target_button;
    const char* text;
    int wide;
    std::uint16_t total;
    const char* message;
};

class Rejections : public TestExecution, public testing::WithParamInterface<Rejection> {};

TEST_P(Rejections, ShowTheirMessageAndFocusTheField)
{
    const Rejection& rejection = GetParam();
    host.wide_group_range = rejection.wide;
    host.modules[0].total = rejection.total;
    const bool station = rejection.target_button == IDC_NETTEST_IND_ST;
    const int field = station ? IDC_NETTEST_ST_NO : IDC_NETTEST_GROUP_NO;
    Choose(IDC_NETTEST_LINK_START, rejection.target_button, station ? rejection.text : "",
           station ? "" : rejection.text);
    Then([&](Operator& op) {
        ExpectTimerArmed(op);
        op.Click(IDC_NETTEST_TESTOK);
    });
    Then([&](Operator& op) {
        ExpectNotice(op, rejection.message);
        EXPECT_TRUE(op.NextTimerDue().has_value());  // monitoring runs on inside the message
        op.Answer(IDOK);
    });
    Then([&](Operator& op) {
        EXPECT_EQ(op.FocusId(), field);
        EXPECT_EQ(host.Count("MonitorStop"), 0);
        EXPECT_EQ(dialog.m_bMonitoring, TRUE);
        ExpectTimerArmed(op);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    for (const std::string& call : host.calls) {
        EXPECT_EQ(call.rfind("ExecNetTest", 0), std::string::npos) << call;
    }
}

constexpr const char* kStationRange = "Enter a station number from 1 to 64.";
constexpr const char* kStationTotal = "The station number exceeds the station total.";
constexpr const char* kWideRange = "Enter a group number from 1 to 32.";
constexpr const char* kNarrowRange = "Enter a group number from 1 to 9.";

// "\b" leaves the field empty, which reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Rejections,
    testing::Values(Rejection{"StationEmpty", IDC_NETTEST_IND_ST, "\b", 0, 16, kStationRange},
                    Rejection{"StationZero", IDC_NETTEST_IND_ST, "0", 0, 16, kStationRange},
                    Rejection{"Station65", IDC_NETTEST_IND_ST, "65", 0, 64, kStationRange},
                    Rejection{"Station70AboveASmallerTotal", IDC_NETTEST_IND_ST, "70", 0, 16, kStationRange},
                    Rejection{"Station17AboveTotal16", IDC_NETTEST_IND_ST, "17", 0, 16, kStationTotal},
                    Rejection{"AnyStationWithTotal0", IDC_NETTEST_IND_ST, "1", 0, 0, kStationTotal},
                    Rejection{"WideGroup33", IDC_NETTEST_GROUP, "33", 1, 16, kWideRange},
                    Rejection{"WideGroup0", IDC_NETTEST_GROUP, "0", 1, 16, kWideRange},
                    Rejection{"NarrowGroup0", IDC_NETTEST_GROUP, "0", 0, 16, kNarrowRange},
                    Rejection{"GroupEmpty", IDC_NETTEST_GROUP, "\b", 0, 16, kNarrowRange}),
    [](const testing::TestParamInfo<Rejection>& info) { return std::string(info.param.name); });

// A field's text is read as atol reads it: leading blanks and a sign are taken, reading stops at
// the first other character, and text without leading digits is 0. A person types only digits;
// such texts come from a program writing the field, which the dialog does not stop.
struct FieldText {
    friend void PrintTo(const FieldText& c, std::ostream* os) { *os << c.name; }
    const char* name;
    int target_button;
    const char* text;
    int wide;
    const char* call;     // the request sent, or null
    const char* message;  // the rejection shown, or null
};

class FieldTexts : public TestExecution, public testing::WithParamInterface<FieldText> {};

TEST_P(FieldTexts, ReadAsDecimalNumbers)
{
    const FieldText& field = GetParam();
    host.wide_group_range = field.wide;
    const bool station = field.target_button == IDC_NETTEST_IND_ST;
    Then([&](Operator& op) { op.Click(field.target_button); });
    Then([&](Operator& op) {
        dialog.SetDlgItemText(station ? IDC_NETTEST_ST_NO : IDC_NETTEST_GROUP_NO, field.text);
        host.Take();
        op.Click(IDC_NETTEST_TESTOK);
    });
    Then([&](Operator& op) {
        if (field.call != nullptr) {
            ExpectNotice(op, "Link start completed.");
            EXPECT_EQ(host.Count(field.call), 1);
        } else {
            ExpectNotice(op, field.message);
        }
        op.Answer(IDOK);
    });
    Then([](Operator& op) { op.PressKey(Key::Escape); });
    EXPECT_EQ(Run(), IDCANCEL);
    if (field.call == nullptr) {
        for (const std::string& call : host.calls) {
            EXPECT_EQ(call.rfind("ExecNetTest", 0), std::string::npos) << call;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FieldTexts,
    testing::Values(
        FieldText{"StationLeadingBlank", IDC_NETTEST_IND_ST, " 5", 0, "ExecNetTest(1,5,0)", nullptr},
        FieldText{"StationPlusSign", IDC_NETTEST_IND_ST, "+7", 0, "ExecNetTest(1,7,0)", nullptr},
        FieldText{"StationTrailingLetter", IDC_NETTEST_IND_ST, "9x", 0, "ExecNetTest(1,9,0)", nullptr},
        FieldText{"StationMinusSign", IDC_NETTEST_IND_ST, "-3", 0, nullptr, kStationRange},
        FieldText{"StationNoLeadingDigit", IDC_NETTEST_IND_ST, "x1", 0, nullptr, kStationRange},
        FieldText{"WideGroupLeadingBlank", IDC_NETTEST_GROUP, " 9", 1, "ExecNetTest(2,9,0)", nullptr},
        FieldText{"WideGroupPlusSign", IDC_NETTEST_GROUP, "+3", 1, "ExecNetTest(2,3,0)", nullptr},
        FieldText{"WideGroupMinusSign", IDC_NETTEST_GROUP, "-1", 1, nullptr, kWideRange},
        FieldText{"NarrowGroupSignAlone", IDC_NETTEST_GROUP, "+", 0, nullptr, kNarrowRange}),
    [](const testing::TestParamInfo<FieldText>& info) { return std::string(info.param.name); });

TEST_F(TestExecution, ForcedStartDeclinedSendsNothingAndLeavesTheTimer)
{
    Choose(IDC_NETTEST_FORCE_START, IDC_NETTEST_OWN_ST);
    Then([&](Operator& op) {
        host.Take();
        op.Click(IDC_NETTEST_TESTOK);
    });
    Then([&](Operator& op) {
        ExpectQuestion(op, "Start the link by force?");
        op.Answer(IDNO);
    });
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAre("IsWideGroupRange"));  // the saving exchange only
        ExpectTimerArmed(op);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(TestExecution, ForcedStartConfirmedSendsOperationTwoAndCompletesAsAStart)
{
    Choose(IDC_NETTEST_FORCE_START, IDC_NETTEST_ALL_ST);
    Then([&](Operator& op) {
        host.Take();
        op.Click(IDC_NETTEST_TESTOK);
    });
    Then([&](Operator& op) {
        ExpectQuestion(op, "Start the link by force?");
        op.Answer(IDYES);
    });
    Then([&](Operator& op) {
        ExpectNotice(op, "Link start completed.");
        EXPECT_THAT(host.Take(), ElementsAre("IsWideGroupRange", "ExecNetTest(0,0,2)"));
        op.Answer(IDOK);
    });
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAre());  // resumed without asking the host
        ExpectTimerArmed(op);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

// Each press reads the controls afresh: a target changed since the last test is the one sent.
TEST_F(TestExecution, ATargetChangedAfterAStationTestIsReadAfresh)
{
    Choose(IDC_NETTEST_LINK_STOP, IDC_NETTEST_IND_ST, "5");
    ExecuteExpectingCompletion("Link stop completed.");
    Then([](Operator& op) { op.Click(IDC_NETTEST_ALL_ST); });
    ExecuteExpectingCompletion("Link stop completed.");
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAre("IsWideGroupRange", "ExecNetTest(0,0,1)"));
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(TestExecution, AHostFailureStopsMonitoringWithoutAMessage)
{
    host.exec_result = 4;
    Then([&](Operator& op) {
        host.Take();
        op.Click(IDC_NETTEST_TESTOK);
    });
    Then([&](Operator& op) {
        EXPECT_EQ(op.MessageBox(), std::nullopt);
        EXPECT_THAT(host.Take(), ElementsAre("IsWideGroupRange", "ExecNetTest(1,255,0)", "MonitorStop"));
        EXPECT_EQ(op.Text(IDC_NETTEST_MON_STATUS), "Monitoring stopped");
        EXPECT_EQ(op.NextTimerDue(), std::nullopt);
        EXPECT_FALSE(platform::WaitCursorShown());
        dialog.SetDlgItemText(IDC_NETTEST_MON_STATUS, "stale");
        op.Click(IDC_NETTEST_TESTOK);  // the dialog stays usable; stopped, the failure stops again
    });
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAre("IsWideGroupRange", "ExecNetTest(1,255,0)", "MonitorStop"));
        EXPECT_EQ(op.Text(IDC_NETTEST_MON_STATUS), "Monitoring stopped");  // the whole stop, once more
        EXPECT_EQ(dialog.m_bMonitoring, FALSE);
        op.PressKey(Key::Escape);  // stopped: no further MonitorStop
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_THAT(host.Take(), ElementsAre());
}

// A success while monitoring had stopped starts it again on the same module, unless the test is
// barred or the host cannot start it; neither shows a message.
struct Restart {
    friend void PrintTo(const Restart& c, std::ostream* os) { *os << c.name; }
    const char* name;
    int wide;
    int barred;
    int start_result;
    std::vector<std::string> calls;
    bool monitoring;
};

class RestartAfterTest : public TestExecution, public testing::WithParamInterface<Restart> {};

TEST_P(RestartAfterTest, FollowsTheHostsAnswers)
{
    const Restart& restart = GetParam();
    host.reads = {FakeHost::Read{1, {}}};  // the first tick stops monitoring
    Then([](Operator& op) { op.AdvanceToNextTimer(); });
    Then([&](Operator& op) {
        EXPECT_EQ(dialog.m_bMonitoring, FALSE);
        host.wide_group_range = restart.wide;
        host.barred = restart.barred;
        host.monitor_start_results = {restart.start_result};
        op.Click(IDC_NETTEST_ALL_ST);
    });
    ExecuteExpectingCompletion("Link start completed.");
    Then([&](Operator& op) {
        EXPECT_EQ(op.MessageBox(), std::nullopt);
        std::vector<std::string> calls = {"IsWideGroupRange", "ExecNetTest(0,0,0)"};
        calls.insert(calls.end(), restart.calls.begin(), restart.calls.end());
        EXPECT_THAT(host.Take(), testing::ElementsAreArray(calls));
        EXPECT_EQ(dialog.m_bMonitoring, restart.monitoring ? TRUE : FALSE);
        if (restart.monitoring) {
            ExpectTimerArmed(op);
        } else {
            EXPECT_EQ(op.NextTimerDue(), std::nullopt);
        }
        EXPECT_EQ(op.Text(IDC_NETTEST_MON_STATUS), "Monitoring stopped");  // until the next tick
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RestartAfterTest,
    testing::Values(
        Restart{"Started", 0, 0, 0, {"IsWideGroupRange", "MonitorStart(20)"}, true},
        Restart{"StartFails", 0, 0, 3, {"IsWideGroupRange", "MonitorStart(20)"}, false},
        Restart{"Barred", 1, 1, 0, {"IsWideGroupRange", "IsNetTestBarred"}, false},
        Restart{"BarredByAnswersOfTwo", 2, 2, 0, {"IsWideGroupRange", "IsNetTestBarred"}, false},
        Restart{
            "WideButNotBarred", 1, 0, 0, {"IsWideGroupRange", "IsNetTestBarred", "MonitorStart(20)"}, true}),
    [](const testing::TestParamInfo<Restart>& info) { return std::string(info.param.name); });

// A tick inside the question that fails stops monitoring; the test then starts it again.
TEST_F(TestExecution, ATickThatFailsInsideTheQuestionMakesTheTestRestartMonitoring)
{
    Choose(IDC_NETTEST_FORCE_START, IDC_NETTEST_OWN_ST);
    Then([](Operator& op) { op.Click(IDC_NETTEST_TESTOK); });
    Then([&](Operator& op) {
        ExpectQuestion(op, "Start the link by force?");
        host.steady_read.result = 1;
        op.AdvanceToNextTimer();
    });
    Then([&](Operator& op) {
        EXPECT_EQ(dialog.m_bMonitoring, FALSE);
        host.Take();
        op.Answer(IDYES);
    });
    Then([&](Operator& op) {
        ExpectNotice(op, "Link start completed.");
        op.Answer(IDOK);
    });
    Then([&](Operator& op) {
        EXPECT_THAT(host.Take(), ElementsAre("ExecNetTest(1,255,2)", "IsWideGroupRange", "MonitorStart(20)"));
        EXPECT_EQ(dialog.m_bMonitoring, TRUE);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

// No target button checked: the saving exchange gives -1 and nothing is sent.
TEST_F(TestExecution, WithNoTargetCheckedNothingIsSent)
{
    Then([&](Operator& op) {
        dialog.CheckDlgButton(IDC_NETTEST_OWN_ST, 0);
        host.Take();
        op.Click(IDC_NETTEST_TESTOK);
    });
    Then([&](Operator& op) {
        EXPECT_EQ(dialog.m_nTarget, -1);
        EXPECT_THAT(host.Take(), ElementsAre("IsWideGroupRange"));
        EXPECT_EQ(op.MessageBox(), std::nullopt);
        ExpectTimerArmed(op);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

}  // namespace
}  // namespace nettest_test
