#include "windows/temporary_objects.h"

#include <memory>
#include <vector>

#include "platform/wnd.h"
#include "windows/window_manager.h"

namespace platform::detail {
namespace {

struct LiveObject {
    CWnd* object;
    int run_level;  // the run that was innermost when it was made
};

// Every object ever made stays in `made`; the live ones are listed with their run, the others
// wait in `spare`. The lists keep their storage, so a tick that reaches the same controls every
// second neither allocates nor frees.
struct TemporaryObjects {
    std::vector<std::unique_ptr<CWnd>> made;
    std::vector<LiveObject> live;
    std::vector<CWnd*> spare;
    int run_level = 0;
};

// Left alive at exit on purpose, as the window records are.
TemporaryObjects& Objects()
{
    static auto* objects = new TemporaryObjects;
    return *objects;
}

CWnd* TakeSpareOrNew(TemporaryObjects& objects)
{
    if (objects.spare.empty()) return objects.made.emplace_back(std::make_unique<CWnd>()).get();
    CWnd* object = objects.spare.back();
    objects.spare.pop_back();
    return object;
}

void Retire(TemporaryObjects& objects, CWnd& object)
{
    if (WindowRecord* record = FindRecord(object.m_hWnd); record != nullptr && record->temporary == &object) {
        record->temporary = nullptr;
    }
    object.m_hWnd = nullptr;
    objects.spare.push_back(&object);
}

}  // namespace

ModalRunScope::ModalRunScope() : level_(++Objects().run_level) {}

ModalRunScope::~ModalRunScope()
{
    ReleaseTemporaryObjects(level_);
    --Objects().run_level;
}

int ModalRunLevel()
{
    return Objects().run_level;
}

CWnd* MakeObjectFor(WindowRecord& record)
{
    TemporaryObjects& objects = Objects();
    CWnd* const made = TakeSpareOrNew(objects);
    made->m_hWnd = record.handle;
    if (record.site != nullptr) {
        record.site_object = made;
    } else {
        objects.live.push_back(LiveObject{made, objects.run_level});
        record.temporary = made;
    }
    return made;
}

void ReleaseSiteObject(WindowRecord& record)
{
    if (record.site_object == nullptr) return;
    TemporaryObjects& objects = Objects();
    record.site_object->m_hWnd = nullptr;
    objects.live.push_back(LiveObject{record.site_object, objects.run_level});
    record.site_object = nullptr;
}

void ReleaseTemporaryObjects(int run_level)
{
    TemporaryObjects& objects = Objects();
    auto& live = objects.live;
    std::size_t kept = 0;
    for (const LiveObject& entry : live) {
        if (entry.run_level >= run_level) {
            Retire(objects, *entry.object);
        } else {
            live[kept++] = entry;
        }
    }
    live.resize(kept);
}

int LiveTemporaryObjects()
{
    return static_cast<int>(Objects().live.size());
}

}  // namespace platform::detail
