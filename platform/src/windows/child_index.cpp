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

void ChildIndex::Remove(const WindowRecord* child, const std::vector<WindowRecord*>& children)
{
    if (slots_.empty()) return;
    std::size_t slot = SlotOf(child->id);
    while (slots_[slot].child != nullptr && slots_[slot].id != child->id) slot = (slot + 1) & mask_;
    if (slots_[slot].child != child) return;  // not the one found for its id: nothing changes
    // Children leave mostly from the front (a window's children are destroyed in creation order),
    // so the next one of the same id is near.
    const auto next = std::find_if(children.begin(), children.end(),
                                   [child](const WindowRecord* other) { return other->id == child->id; });
    if (next != children.end()) {
        slots_[slot].child = *next;
        return;
    }
    Erase(slot);
}

void ChildIndex::Erase(std::size_t slot)
{
    slots_[slot] = Slot{};
    --used_;
    for (std::size_t next = (slot + 1) & mask_; slots_[next].child != nullptr; next = (next + 1) & mask_) {
        const std::size_t home = SlotOf(slots_[next].id);
        // The entry may move into the hole when its home does not lie cyclically in (slot, next].
        const bool home_after_hole =
            slot <= next ? (home > slot && home <= next) : (home > slot || home <= next);
        if (home_after_hole) continue;
        slots_[slot] = slots_[next];
        slots_[next] = Slot{};
        slot = next;
    }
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
