// The replacement allocates with malloc (aligned_alloc for over-aligned types) and releases with
// free, so that every new and delete of the program, its libraries and its modules pair up here.
#include "allocation_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Constant initialisation makes both atomics usable by allocations that run before main, during
// other static initialisation. Relaxed ordering is enough because no other data is published
// through them.
std::atomic<bool> counting{false};
std::atomic<std::uint64_t> allocations{0};

// Counts requests rather than successes: the callers note each request once, before trying, so
// retries after a new-handler add nothing.
void Note()
{
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
}

// Null only when the allocator is exhausted and no new-handler can help.
void* TryAllocate(std::size_t size, std::size_t alignment)
{
    // malloc may answer null for zero bytes, which the loop below would take for exhaustion, while
    // operator new has to give a non-null pointer.
    if (size == 0) {
        size = 1;
    }
    // Ends in one of three ways: memory was found, no new-handler is installed, or the handler
    // does not return, for instance because it throws.
    while (true) {
        void* memory = nullptr;
        if (alignment <= alignof(std::max_align_t)) {
            memory = std::malloc(size);
        } else {
            // aligned_alloc wants a size that is a multiple of the alignment.
            const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
            // A request of 100 bytes aligned to 64 becomes (100 + 63) / 64 * 64 = 128.
            memory = std::aligned_alloc(alignment, rounded);
        }
        if (memory != nullptr) {
            return memory;
        }
        // Read again on each round, since a handler may install another one or remove itself.
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            return nullptr;
        }
        handler();
    }
}

// Serves the throwing forms: exhaustion becomes bad_alloc, and an exception from the new-handler
// passes through.
void* Allocate(std::size_t size, std::size_t alignment)
{
    Note();
    if (void* memory = TryAllocate(size, alignment)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* AllocateNoThrow(std::size_t size, std::size_t alignment) noexcept
{
    Note();
    // The function is noexcept, so an exception that left it would terminate the program instead
    // of giving the caller null.
    try {
        return TryAllocate(size, alignment);
    } catch (...) {  // a new-handler may throw
        return nullptr;
    }
}

// Passing this alignment always selects the malloc branch of TryAllocate.
constexpr std::size_t kPlain = alignof(std::max_align_t);

std::size_t Alignment(std::align_val_t alignment)
{
    return static_cast<std::size_t>(alignment);
}

}  // namespace

namespace bench {

// Leaves the count as it is, so several Start and Stop pairs add up until Reset.
void AllocationCounter::Start()
{
    counting.store(true, std::memory_order_relaxed);
}

void AllocationCounter::Stop()
{
    counting.store(false, std::memory_order_relaxed);
}

void AllocationCounter::Reset()
{
    allocations.store(0, std::memory_order_relaxed);
}

std::uint64_t AllocationCounter::Count()
{
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace bench

// Keeps the operators visible to shared libraries even when the program is built with hidden
// symbols by default.
#define BENCH_EXPORTED __attribute__((visibility("default")))

// Each form of new calls its helper directly and none forwards to another, so one request is
// counted once.
BENCH_EXPORTED void* operator new(std::size_t size)
{
    return Allocate(size, kPlain);
}
BENCH_EXPORTED void* operator new[](std::size_t size)
{
    return Allocate(size, kPlain);
}
BENCH_EXPORTED void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return AllocateNoThrow(size, kPlain);
}
BENCH_EXPORTED void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return AllocateNoThrow(size, kPlain);
}
BENCH_EXPORTED void* operator new(std::size_t size, std::align_val_t alignment)
{
    return Allocate(size, Alignment(alignment));
}
BENCH_EXPORTED void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return Allocate(size, Alignment(alignment));
}
BENCH_EXPORTED void* operator new(std::size_t size, std::align_val_t alignment,
                                  const std::nothrow_t&) noexcept
{
    return AllocateNoThrow(size, Alignment(alignment));
}
BENCH_EXPORTED void* operator new[](std::size_t size, std::align_val_t alignment,
                                    const std::nothrow_t&) noexcept
{
    return AllocateNoThrow(size, Alignment(alignment));
}

// free accepts null, so deleting a null pointer needs no test here or in the forms below.
BENCH_EXPORTED void operator delete(void* memory) noexcept
{
    std::free(memory);
}
BENCH_EXPORTED void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
// The size is not needed, as free finds the block's extent itself.
BENCH_EXPORTED void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
BENCH_EXPORTED void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
// The nothrow forms of delete are called when a constructor throws inside a nothrow new
// expression.
BENCH_EXPORTED void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
BENCH_EXPORTED void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
// Memory from aligned_alloc is released by plain free, so the alignment can be ignored.
BENCH_EXPORTED void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
BENCH_EXPORTED void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
BENCH_EXPORTED void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
BENCH_EXPORTED void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
BENCH_EXPORTED void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
BENCH_EXPORTED void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
