// The call trace of the manager, written as JSON lines: one parseable object per call with its
// time, arguments, answer and what it wrote back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "manager/json_lines_trace.h"
#include "manager/sim_comm_manager.h"
#include "sim/answers.h"
#include "virtual_time.h"

namespace {

// Attaches a trace to a simulated manager, makes calls on it and parses the written text back into
// JSON, so that records are compared as data and key order does not matter. Lines cuts the stream
// at newlines, and nlohmann::json::parse throws on a line that does not hold one complete value.
// The order of the calls matters, because a record is found again by its position alone.
std::vector<nlohmann::json> Lines(const std::string& text)
{
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(JsonLinesTrace, RecordsEveryCallWithItsArgumentsAnswerAndResults)
{
    host_test::VirtualTime time;
    sim::Scenario scenario;
    sim::ModuleSetup module;
    module.station_total = 3;
    module.stations = {{2, std::nullopt, sim::StationCondition::Stopped}};
    scenario.modules = {module};
    sim::SimNetwork network(scenario);
    manager::SimCommManager manager(network);
    std::ostringstream out;
    manager::JsonLinesTrace trace(out);
    // Attached ahead of the first call, so that the six calls below give six lines.
    manager.SetTrace(&trace);

    manager.ExecNetTest(0, 0, 0);
    manager.SelectUnit(0);
    manager.MonitorStart(20);
    // Moves the clock between two calls, so that the records before this point carry 0 and the
    // later ones 1000.
    time.Advance(1000);
    MonitorData data;
    manager.ReadMonitorData(&data, 0);
    // Station 9 lies beyond the module's total of 3, which gives a refused call to look at.
    manager.ExecNetTest(1, 9, 1);
    manager.IsWideGroupRange();

    const auto lines_with_the_first = Lines(out.str());
    ASSERT_EQ(lines_with_the_first.size(), 6u);
    // Before any module is selected a call acts on none, and its answer says so.
    EXPECT_EQ(
        lines_with_the_first[0],
        nlohmann::json::parse(R"({"t":0,"op":"ExecNetTest","args":{"targetKind":0,"targetNo":0,"operation":0},
                                        "answer":17,"answerText":"no such module"})"));
    // Drops the record made without a module, so SelectUnit is index 0 here and IsWideGroupRange
    // index 4.
    const std::vector<nlohmann::json> lines(lines_with_the_first.begin() + 1, lines_with_the_first.end());
    EXPECT_EQ(lines[0],
              nlohmann::json::parse(
                  R"({"t":0,"op":"SelectUnit","args":{"unit":0},"answer":0,"answerText":"success"})"));
    EXPECT_EQ(lines[1]["unit"], 0) << "MonitorStart acts on the selected module";
    EXPECT_EQ(lines[1]["args"]["mode"], 20);
    EXPECT_EQ(lines[2]["t"], 1000);
    EXPECT_EQ(lines[2]["op"], "ReadMonitorData");
    EXPECT_EQ(lines[2]["out"]["hostLinkState"], 1);
    ASSERT_EQ(lines[2]["stations"].size(), 64u);
    // The array counts from 0 and stations from 1, so index 1 is station 2, the one set up as
    // stopped.
    EXPECT_EQ(lines[2]["stations"][1], 1);
    EXPECT_EQ(lines[3]["args"], nlohmann::json::parse(R"({"targetKind":1,"targetNo":9,"operation":1})"));
    EXPECT_EQ(lines[2]["unit"], 0);
    EXPECT_EQ(lines[3]["answer"], sim::kNoSuchStation);
    EXPECT_EQ(lines[3]["answerText"], "no such station");
    EXPECT_EQ(lines[3]["unit"], 0);
    // A refused call wrote nothing back, so its record lacks the key instead of holding an empty
    // one.
    EXPECT_FALSE(lines[3].contains("out"));
    EXPECT_EQ(lines[4], nlohmann::json::parse(R"({"t":1000,"op":"IsWideGroupRange","args":{},"answer":0})"))
        << "an answer that is a value has no text, and the call acts on no module";
}

}  // namespace
