#include "windows/child_index.h"

#include <algorithm>
#include <utility>

#include "windows/window_record.h"

namespace platform::detail {
namespace {

constexpr std::size_t kSmallestTable = 16;

}  // namespace

void ChildIndex::Add(int id, WindowRecord* child)
{
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    Insert(id, child);
}

void ChildIndex::Rebuild(const std::vector<WindowRecord*>& children)
{
    std::fill(slots_.begin(), slots_.end(), Slot{});
    used_ = 0;
    for (WindowRecord* child : children) Add(child->id, child);
}

void ChildIndex::Grow()
{
    const std::vector<Slot> old = std::move(slots_);
    const std::size_t size = old.empty() ? kSmallestTable : old.size() * 2;
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    shift_ = 32;
    for (std::size_t bits = size; bits > 1; bits >>= 1) --shift_;
    used_ = 0;
    for (const Slot& entry : old) {
        if (entry.child != nullptr) Insert(entry.id, entry.child);
    }
}

void ChildIndex::Insert(int id, WindowRecord* child)
{
    for (std::size_t slot = SlotOf(id);; slot = (slot + 1) & mask_) {
        Slot& entry = slots_[slot];
        if (entry.child == nullptr) {
            entry = Slot{id, child};
            ++used_;
            return;
        }
        if (entry.id == id) return;  // the earlier child of this id stays the one found
    }
}

}  // namespace platform::detail
