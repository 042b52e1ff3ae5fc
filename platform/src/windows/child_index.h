// The children of one window by control id: the first child (in creation order) that has each id.
//
// An open-addressing table with linear probing, so that finding one of a dialog's controls costs
// the same behind 40 siblings as behind 4000, and a look-up allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::detail {

struct WindowRecord;

class ChildIndex {
public:
    // The first child entered with `id`, or nullptr.
    WindowRecord* Find(int id) const
    {
        if (slots_.empty()) return nullptr;
        for (std::size_t slot = SlotOf(id);; slot = (slot + 1) & mask_) {
            const Slot& entry = slots_[slot];
            if (entry.child == nullptr) return nullptr;
            if (entry.id == id) return entry.child;
        }
    }
    // Enters a child created after every child entered so far; an earlier child of the same id keeps
    // its place.
    void Add(int id, WindowRecord* child);
    // Takes a child that leaves the window out: the next child of its id in `children` (creation
    // order, the leaving child already removed) is found from then on, or none.
    void Remove(const WindowRecord* child, const std::vector<WindowRecord*>& children);

private:
    struct Slot {
        int id = 0;
        WindowRecord* child = nullptr;
    };

    std::size_t SlotOf(int id) const
    {
        // Fibonacci hashing: neighbouring ids spread over the table.
        return static_cast<std::size_t>((static_cast<std::uint32_t>(id) * 0x9E3779B9u) >> shift_) & mask_;
    }
    void Grow();
    void Insert(int id, WindowRecord* child);
    // Empties `slot`, moving later entries of its probe run back so that every entry stays
    // reachable from its own slot.
    void Erase(std::size_t slot);

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    unsigned shift_ = 32;
    std::size_t used_ = 0;
};

}  // namespace platform::detail
