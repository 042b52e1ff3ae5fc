// The replacement forwards to the throwing operator new when the switch is off, so that what it
// returns is released by the ordinary operator delete (also under the address sanitizer).
#include "failing_allocation.h"

#include <new>

namespace {

bool failing = false;
int failures = 0;

}  // namespace

namespace nettest_test {

FailingAllocation::FailingAllocation()
{
    failing = true;
    failures = 0;
}

FailingAllocation::~FailingAllocation()
{
    failing = false;
}

int FailingAllocation::Failures()
{
    return failures;
}

}  // namespace nettest_test

__attribute__((visibility("default"))) void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (failing) {
        ++failures;
        return nullptr;
    }
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
