#include "sim/seeded_generator.h"

namespace sim {

// The splitmix64 step: one addition and a few mixing rounds, good enough for a simulation and the
// same on every platform.
std::uint64_t SeededGenerator::Next()
{
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t mixed = state_;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    return mixed ^ (mixed >> 31);
}

std::int64_t SeededGenerator::Between(std::int64_t low, std::int64_t high)
{
    if (high <= low) return low;
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<std::int64_t>(Next() % span);
}

}  // namespace sim
