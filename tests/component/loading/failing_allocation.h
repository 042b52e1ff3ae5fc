// A switch for the program's non-throwing operator new: while it is on, every allocation of the
// non-throwing form yields nothing, as an exhausted allocator's would.
#pragma once

namespace nettest_test {

class FailingAllocation {
public:
    FailingAllocation();
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    // How many non-throwing allocations failed since the switch went on.
    static int Failures();
};

}  // namespace nettest_test
