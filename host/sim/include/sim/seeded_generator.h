// A small deterministic random generator: the same seed gives the same numbers on every machine
// and every run, so a simulated network's drop-outs repeat exactly.
#pragma once

#include <cstdint>

namespace sim {

class SeededGenerator {
public:
    explicit SeededGenerator(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // A number from `low` to `high`, both included; `low` when high < low.
    std::int64_t Between(std::int64_t low, std::int64_t high);

private:
    std::uint64_t state_;
};

}  // namespace sim
