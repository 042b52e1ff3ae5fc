/*
 * Holds the built-in scenario as JSON text and parses it on request with the same reader as a
 * user's file. The text therefore has to pass each check of ParseScenario, and a mistake in it
 * shows only when DefaultScenario runs, as a ScenarioError.
 */
#include "sim/default_scenario.h"

#include <string>

#include "sim/scenario_reader.h"

namespace sim {
namespace {

// Modules are numbered from 0 in the events, so module 2 is the remote master. An edit has to keep
// station numbers within station_total and groups within 9, as wide_group_range is not set: 32
// stations at 8 a group make 4 groups.
constexpr std::string_view kDefaultScenario = R"json({
  "name": "Lively plant network",
  "link_delay_ms": 1500,
  "seed": 7,
  "modules": [
    {
      "net_kind": "loop", "topology": "optical_loop", "station_type": "control",
      "network_no": 1, "group_no": 1, "station_no": 1,
      "station_total": 32, "stations_per_group": 8,
      "stations": [
        { "number": 12, "state": "stopped" },
        { "number": 27, "state": "no_answer" }
      ],
      "dropouts": { "mean_interval_ms": 9000, "min_down_ms": 3000, "max_down_ms": 9000 }
    },
    {
      "net_kind": "loop", "topology": "coaxial_loop", "station_type": "normal",
      "network_no": 2, "group_no": 2, "station_no": 5,
      "station_total": 16, "stations_per_group": 4,
      "stations": [ { "number": 9, "state": "stopped" } ],
      "dropouts": { "mean_interval_ms": 15000, "min_down_ms": 2000, "max_down_ms": 6000 }
    },
    {
      "net_kind": "loop", "topology": "twisted_pair_loop", "station_type": "remote_master",
      "network_no": 3, "group_no": 0, "station_no": 1, "group_defined": false,
      "station_total": 48, "remote_master": "running",
      "stations": [ { "number": 40, "state": "stopped" }, { "number": 41, "state": "stopped" } ],
      "dropouts": { "mean_interval_ms": 12000, "min_down_ms": 4000, "max_down_ms": 10000 }
    },
    {
      "net_kind": "bus", "station_type": "normal",
      "network_no": 4, "group_no": 1, "station_no": 3,
      "station_total": 8
    }
  ],
  "events": [
    { "at_ms": 5000, "module": 0, "station": 20, "drop_out_ms": 6000 },
    { "at_ms": 20000, "module": 2, "remote_master": "standby" },
    { "at_ms": 32000, "module": 2, "remote_master": "running" },
    { "at_ms": 45000, "module": 1, "host_link": "stopped" },
    { "at_ms": 52000, "module": 1, "host_link": "linking" }
  ]
}
)json";

}  // namespace

std::string_view DefaultScenarioText()
{
    return kDefaultScenario;
}

// Each call parses the text anew and returns an independent scenario.
Scenario DefaultScenario()
{
    return ParseScenario(std::string(kDefaultScenario), "the built-in scenario");
}

}  // namespace sim
