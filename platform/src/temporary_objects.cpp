/*
 * Lends out CWnd objects for window records and takes them back by loop depth. A request returns
 * the record's current object, or binds a spare or new one to its handle and lists it as live. A
 * release unbinds the entries that are deep enough and moves them to the spare list for later
 * requests.
 */
#include "temporary_objects.h"

#include <memory>
#include <vector>

#include "modal_loop.h"
#include "platform/wnd.h"
#include "window_manager.h"

namespace platform::detail {
namespace {

struct LiveObject {
    std::unique_ptr<CWnd> object;
    int depth;
};

struct TemporaryObjects {
    std::vector<LiveObject> live;
    std::vector<std::unique_ptr<CWnd>> spare;
};

TemporaryObjects& Objects()
{
    static auto* objects = new TemporaryObjects;
    return *objects;
}

std::unique_ptr<CWnd> TakeSpareOrNew()
{
    auto& spare = Objects().spare;
    if (spare.empty()) return std::make_unique<CWnd>();
    std::unique_ptr<CWnd> object = std::move(spare.back());
    spare.pop_back();
    return object;
}

// Looks the record up before m_hWnd is reset, and clears its pointer only if it still names this
// object.
void Retire(LiveObject& entry)
{
    CWnd& object = *entry.object;
    if (WindowRecord* record = FindRecord(object.m_hWnd); record != nullptr && record->temporary == &object) {
        record->temporary = nullptr;
    }
    object.m_hWnd = nullptr;
    Objects().spare.push_back(std::move(entry.object));
}

}  // namespace

CWnd* TemporaryObjectFor(WindowRecord& record)
{
    if (record.temporary != nullptr) return record.temporary;
    std::unique_ptr<CWnd> object = TakeSpareOrNew();
    object->m_hWnd = record.handle;
    record.temporary = object.get();
    // Moving the unique_ptr leaves the CWnd where it is, so record.temporary stays valid when the
    // vector grows.
    Objects().live.push_back(LiveObject{std::move(object), ModalDepth()});
    return record.temporary;
}

void ReleaseTemporaryObjects(int made_at_depth_or_deeper)
{
    auto& live = Objects().live;
    std::size_t kept = 0;
    // Compacts in place and keeps the order: depths 0, 2, 1 released at 2 leave 0, 1.
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (live[i].depth >= made_at_depth_or_deeper) {
            Retire(live[i]);
        } else {
            if (kept != i) live[kept] = std::move(live[i]);
            ++kept;
        }
    }
    live.erase(live.begin() + static_cast<std::ptrdiff_t>(kept), live.end());
}

int LiveTemporaryObjects()
{
    return static_cast<int>(Objects().live.size());
}

}  // namespace platform::detail
