// The resource search path: the current resource module, then the chain in registration order.
// Handles on the path are confirmed with the module registry before they are used, and the walk
// allocates nothing, since labels are loaded on every monitoring tick.
#include "platform/resource_search.h"

#include "modules/module_registry.h"
#include "platform/extension_module.h"
#include "platform/module_state.h"
#include "resources/string_block.h"

namespace platform {

namespace {

constexpr UINT kLargestId = 0xFFFF;
constexpr UINT kStringsPerBlock = 16;

// Calls `visit(module, resources)` for each loaded module on the path until it answers true.
template <class Visit>
bool WalkPath(Visit visit)
{
    const AFX_MODULE_STATE* state = AfxGetModuleState();
    const HINSTANCE current = state->m_hCurrentResourceHandle;
    if (const ResourceTable* resources = detail::LoadedResources(current)) {
        if (visit(current, *resources)) return true;
    }
    for (const CDynLinkLibrary* library : state->m_libraryList) {
        if (library->m_hResource == current) continue;  // already searched
        if (const ResourceTable* resources = detail::LoadedResources(library->m_hResource)) {
            if (visit(library->m_hResource, *resources)) return true;
        }
    }
    return false;
}

}  // namespace

std::optional<FoundResource> FindResourceOnPath(WORD type, UINT id)
{
    if (id > kLargestId) return std::nullopt;
    std::optional<FoundResource> found;
    WalkPath([&](HINSTANCE module, const ResourceTable& resources) {
        if (const Resource* resource = resources.Find(type, static_cast<WORD>(id)))
            found = FoundResource{module, resource};
        return found.has_value();
    });
    return found;
}

bool LoadStringOnPath(UINT id, std::string& out)
{
    out.clear();
    if (id > kLargestId) return false;
    const auto block_id = static_cast<WORD>(id / kStringsPerBlock + 1);
    const unsigned index = id % kStringsPerBlock;
    const bool found = WalkPath([&](HINSTANCE, const ResourceTable& resources) {
        const Resource* block = resources.Find(RT_STRING, block_id);
        if (block == nullptr) return false;
        try {
            detail::StringFromBlock(block->data, index, out);
        } catch (const ResourceFormatError&) {
            return false;  // a damaged block holds no text; the next module may
        }
        return !out.empty();
    });
    if (!found) out.clear();
    return found;
}

}  // namespace platform
