#include "windows/temporary_objects.h"

#include <memory>
#include <vector>

#include "platform/wnd.h"
#include "windows/window_manager.h"

namespace platform::detail {
namespace {

struct LiveObject {
    std::unique_ptr<CWnd> object;
    int run_level;  // the run that was innermost when it was made
};

struct TemporaryObjects {
    std::vector<LiveObject> live;
    std::vector<std::unique_ptr<CWnd>> spare;
    int run_level = 0;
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

CWnd* TemporaryObjectFor(WindowRecord& record)
{
    if (record.temporary != nullptr) return record.temporary;
    std::unique_ptr<CWnd> object = TakeSpareOrNew();
    object->m_hWnd = record.handle;
    CWnd* const made = object.get();
    Objects().live.push_back(LiveObject{std::move(object), ModalRunLevel()});
    record.temporary = made;  // only once the list owns it
    return made;
}

void ReleaseTemporaryObjects(int run_level)
{
    auto& live = Objects().live;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (live[i].run_level >= run_level) {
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
