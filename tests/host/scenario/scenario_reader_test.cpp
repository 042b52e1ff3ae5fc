// Scenario files: a full valid one read field by field, every mistake refused with its place and
// what is wrong, and the scenarios the host ships all readable.
#include <gtest/gtest.h>

#include <filesystem>

#include "sim/codes.h"
#include "sim/default_scenario.h"
#include "sim/scenario_reader.h"

namespace {

using sim::Milliseconds;

// Feeds scenario texts to the reader and checks the resulting structure, or the exact message of
// the refusal. The text here uses names as well as numbers for kinds and types, and leaves keys
// out so that defaults show. ParseScenario takes the text and a label that opens its messages,
// while ReadScenarioFile takes a path; both report problems as sim::ScenarioError. The later tests
// cover limits on depth, size and message length, then the shipped files and the built-in
// scenario.
constexpr const char* kValid = R"({
  "name": "Two modules",
  "wide_group_range": true,
  "test_barred": false,
  "link_delay_ms": 800,
  "seed": 99,
  "modules": [
    {
      "net_kind": "loop", "topology": "coaxial_loop", "station_type": "remote_master",
      "network_no": 7, "group_no": 65535, "station_no": 2,
      "no_topology_suffix": true, "alt_net_name": true, "group_defined": false,
      "station_total": 20, "host_link": "stopped", "remote_master": "standby",
      "stations_per_group": 5,
      "stations": [ { "number": 3, "state": "no_answer", "group": 32 }, { "number": 20, "state": "stopped" } ],
      "dropouts": { "mean_interval_ms": 5000, "min_down_ms": 100, "max_down_ms": 200 },
      "faults": [ "read_fails", "exec_fails" ]
    },
    { "net_kind": 1, "station_type": 7, "usable": false }
  ],
  "events": [
    { "at_ms": 100, "module": 1, "usable": true },
    { "at_ms": 200, "station": 4, "drop_out_ms": 50 },
    { "at_ms": 300, "module": 0, "fault": "monitor_error", "for_ms": 40 }
  ]
})";

TEST(ScenarioReader, ReadsEveryFieldOfAValidScenario)
{
    const sim::Scenario scenario = sim::ParseScenario(kValid, "valid.json");
    EXPECT_EQ(scenario.name, "Two modules");
    EXPECT_TRUE(scenario.wide_group_range);
    EXPECT_EQ(scenario.link_delay, Milliseconds{800});
    EXPECT_EQ(scenario.seed, 99u);
    ASSERT_EQ(scenario.modules.size(), 2u);

    const sim::ModuleSetup& first = scenario.modules[0];
    // Written as "loop" in the text; the second module gives its kind as the number 1, and both
    // forms end up as a number.
    EXPECT_EQ(first.info.netKind, 2);
    EXPECT_EQ(first.info.netTopology, 1);
    EXPECT_EQ(first.info.stationType, 5);
    EXPECT_EQ(first.info.networkNo, 7);
    EXPECT_EQ(first.info.groupNo, 65535);
    EXPECT_EQ(first.info.stationNo, 2);
    EXPECT_EQ(std::uint32_t{first.info.noTopologySuffix}, 1u);
    EXPECT_EQ(std::uint32_t{first.info.altNetName}, 1u);
    EXPECT_EQ(std::uint32_t{first.info.groupDefined}, 0u);
    // The module lists two faults, but unit_error is not among them, so the flag stays clear.
    EXPECT_EQ(std::uint32_t{first.info.unitError}, 0u);
    EXPECT_EQ(first.station_total, 20);
    EXPECT_FALSE(first.host_linking);
    // The word "standby" is stored as the number 1.
    EXPECT_EQ(first.remote_master_state, 1);
    EXPECT_EQ(first.stations_per_group, 5);
    ASSERT_EQ(first.stations.size(), 2u);
    EXPECT_EQ(first.stations[0].condition, sim::StationCondition::NoAnswer);
    // Group 32 is accepted because this scenario turns the wide group range on. Without it group
    // numbers end at 9, as a case in the table of mistakes shows.
    EXPECT_EQ(first.stations[0].group, std::optional<std::uint16_t>(32));
    // A station without a group is kept as having none, so that it can be told apart from one that
    // names group 0.
    EXPECT_EQ(first.stations[1].group, std::nullopt);
    ASSERT_TRUE(first.dropouts);
    EXPECT_EQ(first.dropouts->max_down, Milliseconds{200});
    EXPECT_TRUE(first.faults.Has(sim::Fault::ReadFails));
    EXPECT_TRUE(first.faults.Has(sim::Fault::ExecFails));
    // This fault is named by an event at 300 ms and must not count as present from the start.
    EXPECT_FALSE(first.faults.Has(sim::Fault::MonitorError));

    const sim::ModuleSetup& second = scenario.modules[1];
    EXPECT_EQ(second.info.netKind, 1);
    EXPECT_EQ(second.info.stationType, 7);
    EXPECT_FALSE(second.usable);
    EXPECT_EQ(std::uint32_t{second.info.groupDefined}, 1u) << "groups apply unless the file says otherwise";

    using Kind = sim::ScheduledEvent::Kind;
    // Three entries in the text give four events: usable at 100 ms, the dropout at 200 ms, and the
    // fault switched on at 300 ms and off again later.
    ASSERT_EQ(scenario.events.size(), 4u) << "a fault for a while is an on and an off";
    EXPECT_EQ(scenario.events[0].kind, Kind::Usable);
    EXPECT_EQ(scenario.events[1].kind, Kind::StationDropout);
    EXPECT_EQ(scenario.events[1].module, 0u) << "module 0 unless named";
    EXPECT_EQ(scenario.events[2].kind, Kind::FaultOn);
    EXPECT_EQ(scenario.events[3].kind, Kind::FaultOff);
    // The end is worked out from the start and the duration: 300 + 40 = 340.
    EXPECT_EQ(scenario.events[3].at, Milliseconds{340});
}

// Holds a text and the full message it must give, which is made of the label, the place and the
// problem. The place is the path of keys and zero-based indexes down to the value, or a line and
// column when the text is not JSON.
struct Mistake {
    friend void PrintTo(const Mistake& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* text;
    const char* message;
};

class ScenarioMistake : public testing::TestWithParam<Mistake> {};

TEST_P(ScenarioMistake, IsRefusedWithItsPlaceAndWhatIsWrong)
{
    try {
        // The FAIL below is reached if nothing is thrown. An exception of another type is not
        // caught here and fails the test as well.
        sim::ParseScenario(GetParam().text, "net.json");
        FAIL() << "accepted";
    } catch (const sim::ScenarioError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// Some places need tracing. In NotJson, column 27 is the closing brace after the trailing comma.
// In TooManyGroups, 64 stations in fours make 16 groups, above the limit of 9. In
// EventOnMissingModule one module exists, so 0 is the last valid number. In
// KeyTwiceAfterNestedArrays the empty array counts as entry 0, so the repeated key is in entry 1;
// it is reported although entry 0 is not an object, which shows that repeated keys are refused
// before the events are checked.
INSTANTIATE_TEST_SUITE_P(
    Table, ScenarioMistake,
    testing::Values(
        Mistake{"NotJson", "{\n  \"modules\": [\n    { \"station_total\": 4, }\n  ]\n}",
                "net.json: at line 3, column 27: not valid JSON: syntax error while parsing object key - "
                "unexpected "
                "'}'; expected string literal"},
        Mistake{"Empty", "",
                "net.json: at line 1, column 1: not valid JSON: syntax error while parsing value - "
                "unexpected end of input; expected '[', '{', or a literal"},
        Mistake{"NotAnObject", "[]", "net.json: at the top level: must be an object"},
        Mistake{"UnknownKey", R"({"modules": [], "sead": 3})", "net.json: at /sead: is not a known key here"},
        Mistake{"UnknownModuleKey", R"({"modules": [{"station_totl": 3}]})",
                "net.json: at /modules/0/station_totl: is not a known key here"},
        Mistake{"TooManyModules", R"({"modules": [{}, {}, {}, {}, {}]})",
                "net.json: at /modules: has 5 entries; at most 4 are allowed"},
        Mistake{"TotalOutOfRange", R"({"modules": [{}, {"station_total": 65}]})",
                "net.json: at /modules/1/station_total: 65 is out of range (0 to 64)"},
        Mistake{"NegativeNumber", R"({"modules": [{"network_no": -1}]})",
                "net.json: at /modules/0/network_no: -1 is out of range (0 to 65535)"},
        Mistake{"Fraction", R"({"link_delay_ms": 1.5})",
                "net.json: at /link_delay_ms: must be a whole number"},
        Mistake{"TextForFlag", R"({"wide_group_range": "yes"})",
                "net.json: at /wide_group_range: must be true or false"},
        Mistake{"UnknownStationType", R"({"modules": [{"station_type": "master"}]})",
                "net.json: at /modules/0/station_type: \"master\" is not one of: control, normal, "
                "standby_control, "
                "relay, monitor, remote_master, remote_sub_master, remote_device"},
        Mistake{"NetKindNumberWithoutText", R"({"modules": [{"net_kind": 3}]})",
                "net.json: at /modules/0/net_kind: 3 is out of range (0 to 2)"},
        Mistake{
            "StationBeyondTotal", R"({"modules": [{"station_total": 8, "stations": [{"number": 9}]}]})",
            "net.json: at /modules/0/stations/0/number: station 9 is beyond the module's station total (8)"},
        Mistake{
            "StationTwice",
            R"({"modules": [{"station_total": 8, "stations": [{"number": 2}, {"number": 2, "state": "stopped"}]}]})",
            "net.json: at /modules/0/stations/1/number: station 2 is listed twice"},
        Mistake{"StationWithoutNumber",
                R"({"modules": [{"station_total": 8, "stations": [{"state": "stopped"}]}]})",
                "net.json: at /modules/0/stations/0: needs the key \"number\""},
        Mistake{"UnknownState",
                R"({"modules": [{"station_total": 8, "stations": [{"number": 1, "state": "down"}]}]})",
                "net.json: at /modules/0/stations/0/state: must be one of: linking, stopped, no_answer"},
        Mistake{"GroupAboveNarrowRange",
                R"({"modules": [{"station_total": 8, "stations": [{"number": 1, "group": 10}]}]})",
                "net.json: at /modules/0/stations/0/group: 10 is out of range (0 to 9)"},
        Mistake{"TooManyGroups", R"({"modules": [{"station_total": 64, "stations_per_group": 4}]})",
                "net.json: at /modules/0/stations_per_group: makes 16 groups of 64 stations; group numbers "
                "end at 9"},
        Mistake{"DownTimesReversed",
                R"({"modules": [{"dropouts": {"min_down_ms": 500, "max_down_ms": 100}}]})",
                "net.json: at /modules/0/dropouts/max_down_ms: must not be below min_down_ms"},
        Mistake{
            "UnknownFault", R"({"modules": [{"faults": ["fire"]}]})",
            "net.json: at /modules/0/faults/0: \"fire\" is not one of: usable_query_fails, select_fails, "
            "total_stations_fails, monitor_start_fails, read_fails, monitor_error, exec_fails, unit_error"},
        Mistake{"EventWithoutTime", R"({"modules": [{}], "events": [{"module": 0, "usable": false}]})",
                "net.json: at /events/0: needs the key \"at_ms\""},
        Mistake{"EventOnMissingModule",
                R"({"modules": [{}], "events": [{"at_ms": 1, "module": 1, "usable": false}]})",
                "net.json: at /events/0/module: 1 is out of range (0 to 0)"},
        Mistake{"EventWithTwoActions",
                R"({"modules": [{}], "events": [{"at_ms": 1, "usable": false, "fault": "read_fails"}]})",
                "net.json: at /events/0: needs exactly one of: state, drop_out_ms, host_link, remote_master, "
                "fault, "
                "usable"},
        Mistake{"StationEventWithoutStation",
                R"({"modules": [{"station_total": 4}], "events": [{"at_ms": 1, "state": "stopped"}]})",
                "net.json: at /events/0: needs the key \"station\""},
        Mistake{"DurationWithoutFault",
                R"({"modules": [{}], "events": [{"at_ms": 1, "usable": true, "for_ms": 5}]})",
                "net.json: at /events/0/for_ms: only goes with fault"},
        Mistake{"EventWithoutModules", R"({"events": [{"at_ms": 1, "usable": true}]})",
                "net.json: at /events/0: acts on a module, but the scenario has none"},
        Mistake{"TopLevelKeyTwice", R"({"modules": [{"station_total": 8}], "seed": 1, "modules": []})",
                "net.json: at /modules: is given twice"},
        Mistake{"ModuleKeyTwice",
                R"({"modules": [{}, {"station_total": 8, "stations": [], "station_total": 9}]})",
                "net.json: at /modules/1/station_total: is given twice"},
        Mistake{"NumberBeyondADouble", R"({"modules": [{}], "seed": 1e400})",
                "net.json: at /seed: is a number too large to hold"},
        Mistake{"NumberBeyondADoubleInAnArray", R"({"events": [{}, 1e999]})",
                "net.json: at /events/1: is a number too large to hold"},
        Mistake{"ControlCharactersInAKey", "{\"\\u001b]0;owned\\u0007\": 1}",
                "net.json: at /\\x1B]0;owned\\x07: is not a known key here"},
        Mistake{"ControlCharactersInAName", R"({"modules": [{"station_type": "\u001b[2J"}]})",
                "net.json: at /modules/0/station_type: \"\\x1B[2J\" is not one of: control, normal, "
                "standby_control, relay, monitor, remote_master, remote_sub_master, remote_device"},
        Mistake{
            "KeyTwiceAfterNestedArrays",
            R"({"modules": [{"station_total": 8, "faults": [], "stations": [{"number": 1}, {"number": 2}]}],
                    "events": [[], {"at_ms": 1, "usable": true, "at_ms": 2}]})",
            "net.json: at /events/1/at_ms: is given twice"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScenarioReader, MissingFileIsRefusedWithItsPath)
{
    // The outer macro proves that the exception was thrown at all; the inner catch alone would
    // pass silently if it were not.
    EXPECT_THROW(
        {
            try {
                sim::ReadScenarioFile("/nonexistent/net.json");
            } catch (const sim::ScenarioError& error) {
                EXPECT_STREQ(
                    error.what(),
                    "/nonexistent/net.json: at the file: cannot be opened: No such file or directory");
                // Thrown on after the message check, because the macro outside must still see the
                // exception.
                throw;
            }
        },
        sim::ScenarioError);
}

// Brackets nested far deeper than a scenario needs are refused at the limit, whatever the depth
// of the text, with the place where the limit was reached.
TEST(ScenarioReader, RefusesDeepNestingAtTheLimit)
{
    // Depth 40 is a little over the limit of 32. Depth 100000 is one at which a reader that
    // recursed for each bracket without a limit could run out of stack.
    for (const std::size_t depth : {std::size_t{40}, std::size_t{100000}}) {
        // As many closing as opening brackets, so the text is well-formed and depth is the one
        // reason to refuse it.
        const std::string text = "{\"modules\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
        try {
            sim::ParseScenario(text, "deep.json");
            FAIL() << "accepted at depth " << depth;
        } catch (const sim::ScenarioError& error) {
            EXPECT_EQ(error.problem(), "nests deeper than 32 levels");
            // Searching backwards from position 0 can match only at the start, so this checks the
            // beginning of the place and leaves its tail open.
            EXPECT_EQ(error.place().rfind("/modules/0/0/", 0), 0u) << error.place();
            // The bound is the same for both depths, so the message must not grow with the nesting
            // of the text.
            EXPECT_LT(std::string(error.what()).size(), 400u);
        }
    }
}

// A long outside text is cut in a message, not echoed whole.
TEST(ScenarioReader, CutsLongTextsInItsMessages)
{
    // Far more digits than a double can hold, so the number is refused and its text is a candidate
    // for the message.
    const std::string digits(400, '7');
    const std::string long_key(100000, 'k');
    // Three ways for outside text to reach a message: a number too large, an unknown key, and a
    // syntax error, since the last text has its key without quotes.
    for (const std::string& text :
         {"{\"seed\": " + digits + "}", "{\"" + long_key + "\": 1}", "{\"seed\": 1, " + long_key + "}"}) {
        try {
            sim::ParseScenario(text, "long.json");
            FAIL() << "accepted";
        } catch (const sim::ScenarioError& error) {
            const std::string message = error.what();
            // The output of a failing check is cut too, so that it does not print the very text
            // that was too long.
            EXPECT_LT(message.size(), 500u) << message.substr(0, 600);
            // A shorter run of the digits may appear in the message, but not 100 of them in a row.
            EXPECT_EQ(message.find(std::string(100, '7')), std::string::npos) << message;
        }
    }
}

TEST(ScenarioReader, RefusesATextOverTheSizeLimit)
{
    // The spaces alone fill the limit of 1048576 bytes, and the 12 bytes around them bring the
    // text to 1048588. It is valid JSON with a known key, so size is what it is refused for.
    const std::string text = "{\"name\": \"" + std::string(sim::kMaxScenarioBytes, ' ') + "\"}";
    try {
        sim::ParseScenario(text, "big.json");
        FAIL() << "accepted";
    } catch (const sim::ScenarioError& error) {
        EXPECT_STREQ(error.what(), "big.json: at the file: is larger than the limit of 1048576 bytes");
    }
}

TEST(ScenarioReader, ReadsEveryShippedScenario)
{
    // Counted so that a folder without scenario files fails the test; the loop alone would pass
    // without checking anything.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SAMPLE_SCENARIO_DIR)) {
        // Other files may lie in the folder and are neither read nor counted.
        if (entry.path().extension() != ".json") continue;
        ++files;
        // The path is added to the failure text, because the loop goes on after a failure and the
        // file at fault must be recognisable.
        EXPECT_NO_THROW(sim::ReadScenarioFile(entry.path().string())) << entry.path();
    }
    EXPECT_GE(files, 1);
}

TEST(DefaultScenario, IsALivelyNetwork)
{
    const sim::Scenario scenario = sim::DefaultScenario();
    // Stops the test if there are fewer than three modules, before the features are gathered.
    ASSERT_GE(scenario.modules.size(), 3u);
    // Each flag is gathered over the modules with an or, so a feature may be in any of them and
    // their order can change freely.
    bool remote_master = false;
    bool stopped_station = false;
    bool dropouts = false;
    bool unselectable_module = false;
    for (const sim::ModuleSetup& module : scenario.modules) {
        remote_master |=
            module.info.stationType == static_cast<std::uint16_t>(sim::StationType::RemoteMaster);
        dropouts |= module.dropouts.has_value();
        // A module counts as one that cannot be selected when its kind is anything other than a
        // loop.
        unselectable_module |= module.info.netKind != static_cast<std::uint16_t>(sim::NetKind::Loop);
        for (const sim::StationSetup& station : module.stations) {
            stopped_station |= station.condition == sim::StationCondition::Stopped;
        }
    }
    EXPECT_TRUE(remote_master);
    EXPECT_TRUE(stopped_station);
    EXPECT_TRUE(dropouts);
    EXPECT_TRUE(unselectable_module);
    // Events belong to the scenario and not to a module, so they are checked outside the loop.
    EXPECT_FALSE(scenario.events.empty());
}

}  // namespace
