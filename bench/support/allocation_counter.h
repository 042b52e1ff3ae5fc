// Counting heap allocations in a benchmark.
//
// The program that links this replaces every form of the global operator new (and the matching
// operator delete) with one that counts each call while counting is on. Shared libraries and
// modules loaded at run time bind to the program's replacement as long as the program exports it
// (ENABLE_EXPORTS), so allocations made inside the layer and the component count too.
//
//     bench::AllocationCounter::Reset();
//     {
//         const bench::CountingAllocations counting;
//         code_under_test();
//     }
//     state.counters["allocs_per_op"] = ... bench::AllocationCounter::Count() ...;
//
// Counting is meant for the benchmark's own thread; the count is kept atomically all the same.
#pragma once

#include <cstdint>

namespace bench {

class AllocationCounter {
public:
    static void Start();
    static void Stop();
    static void Reset();
    // Allocations counted since the last Reset.
    static std::uint64_t Count();
};

// Counts allocations for the lifetime of the object.
class CountingAllocations {
public:
    CountingAllocations() { AllocationCounter::Start(); }
    ~CountingAllocations() { AllocationCounter::Stop(); }
    CountingAllocations(const CountingAllocations&) = delete;
    CountingAllocations& operator=(const CountingAllocations&) = delete;
};

}  // namespace bench
