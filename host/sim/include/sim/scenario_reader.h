// Reading a scenario from its JSON text (the format is described in host/README.md).
//
// A scenario is checked whole before it is used: every key must be known, every value of the
// right type and range, every reference (a station, a module) must exist. The first mistake is
// refused with a ScenarioError that names the file, the place (a JSON path such as
// /modules/1/station_total, or a line and column for text that is not JSON) and what is wrong;
// outside text in a message is escaped and cut (sim/printable.h).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "sim/scenario.h"

namespace sim {

// Far beyond any real scenario, and small enough to refuse a runaway input at once.
inline constexpr std::size_t kMaxScenarioBytes = std::size_t{1024} * 1024;
// A scenario nests four levels deep; the limit keeps a text of brackets from exhausting memory.
inline constexpr std::size_t kMaxScenarioNesting = 32;
inline constexpr std::size_t kMaxScenarioNameBytes = 200;

class ScenarioError : public std::runtime_error {
public:
    ScenarioError(const std::string& source, const std::string& place, const std::string& problem);

    const std::string& source() const { return source_; }
    const std::string& place() const { return place_; }
    const std::string& problem() const { return problem_; }

private:
    std::string source_;
    std::string place_;
    std::string problem_;
};

// `source` names the text in messages (usually the file's path).
Scenario ParseScenario(const std::string& text, const std::string& source);
// Reads and parses a file, or standard input for "-": a regular file of at most kMaxScenarioBytes.
// A file that cannot be read, or is not a regular file, is a ScenarioError too.
Scenario ReadScenarioFile(const std::string& path);

}  // namespace sim
