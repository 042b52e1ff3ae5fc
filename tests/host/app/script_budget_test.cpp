// The step budget of a script follows from the script: every tick of every wait fits, so a valid
// script never runs out, however long it waits, and a short script that gets stuck ends soon.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "hostapp/operator_script.h"
#include "hostapp/script_player.h"

namespace {

std::string Repeated(const std::string& line, int times)
{
    std::string text;
    for (int index = 0; index < times; ++index) text += line + "\n";
    return text;
}

TEST(ScriptStepBudget, HoldsEveryTickOfEveryWait)
{
    const auto script = hostapp::ParseOperatorScript(Repeated("wait 86400000", 13) + "close\n", "s.txt");
    // One wake-up per command, and one per monitoring tick (once a second) in the waits.
    const long long needed = 14 + 13LL * 86400;
    EXPECT_GE(hostapp::ScriptStepBudget(script), needed);
}

TEST(ScriptStepBudget, StaysSmallForAShortScript)
{
    const auto script = hostapp::ParseOperatorScript("wait 1500\nclick 1302\nclose\n", "s.txt");
    EXPECT_LT(hostapp::ScriptStepBudget(script), 100);
}

TEST(ScriptStepBudget, DoesNotOverflowForTheLargestScript)
{
    const auto script = hostapp::ParseOperatorScript(Repeated("wait 86400000", 70000), "s.txt");
    EXPECT_EQ(hostapp::ScriptStepBudget(script), std::numeric_limits<int>::max());
}

}  // namespace
