// The built-in scenario: a lively network of four modules, with stations linking and stopped,
// stations that drop out and recover on their own, a remote master station whose state changes,
// and a module the dialog cannot pick. nettest-host runs it when no scenario file is given.
#pragma once

#include <string_view>

#include "sim/scenario.h"

namespace sim {

// The scenario's text, in the scenario file format.
std::string_view DefaultScenarioText();
Scenario DefaultScenario();

}  // namespace sim
