#include "dialog_fixture.h"

namespace nettest_test {

std::vector<std::string> StartUpCalls(int modules, int start)
{
    std::vector<std::string> calls = {"IsWideGroupRange", "IsWideGroupRange", "GetUnitCount"};
    for (int unit = 0; unit < modules; ++unit) {
        calls.insert(calls.end(),
                     {"SelectUnit(" + std::to_string(unit) + ")", "GetUnitUsable", "GetUnitNetInfo"});
    }
    calls.push_back("IsWideGroupRange");  // loading the defaults into the controls
    const std::vector<std::string> activation = ActivationCalls(start);
    calls.insert(calls.end(), activation.begin(), activation.end());
    return calls;
}

std::vector<std::string> ActivationCalls(int unit)
{
    return {"IsWideGroupRange", "SelectUnit(" + std::to_string(unit) + ")", "GetTotalStations(0)",
            "MonitorStart(20)"};
}

void ExpectNotice(Operator& op, const std::string& text)
{
    const auto box = op.MessageBox();
    ASSERT_TRUE(box.has_value()) << "expected the message \"" << text << "\"";
    EXPECT_EQ(box->text, text);
    EXPECT_EQ(box->icon, platform::MessageBoxIcon::Information);
    EXPECT_THAT(box->buttons, testing::ElementsAre(IDOK));
}

void ExpectQuestion(Operator& op, const std::string& text)
{
    const auto box = op.MessageBox();
    ASSERT_TRUE(box.has_value()) << "expected the question \"" << text << "\"";
    EXPECT_EQ(box->text, text);
    EXPECT_EQ(box->icon, platform::MessageBoxIcon::Exclamation);
    EXPECT_THAT(box->buttons, testing::ElementsAre(IDYES, IDNO));
}

void ExpectTimerArmed(Operator& op)
{
    EXPECT_EQ(op.NextTimerDue(), op.Now() + 1000ms);
}

}  // namespace nettest_test
