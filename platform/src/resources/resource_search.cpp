// The resource search path: the current resource module, then the chain in registration order.
// Handles on the path are confirmed with the module registry before they are used, and the walk
// allocates nothing, since labels are loaded on every monitoring tick.
#include "platform/resource_search.h"

#include "modules/module_registry.h"
#include "platform/extension_module.h"
#include "platform/module_state.h"
#include "resources/decoded_strings.h"

namespace platform {

namespace {

constexpr UINT kLargestId = 0xFFFF;

// Calls `visit(module, what(module))` for each loaded module on the path until it answers true;
// `what` reads one part of a module (its resources, its decoded strings), or null for a handle
// that names no loaded module.
template <class Read, class Visit>
bool WalkPath(Read what, Visit visit)
{
    const AFX_MODULE_STATE* state = AfxGetModuleState();
    const HINSTANCE current = state->m_hCurrentResourceHandle;
    if (const auto* part = what(current)) {
        if (visit(current, *part)) return true;
    }
    for (const CDynLinkLibrary* library : state->m_libraryList) {
        if (library->m_hResource == current) continue;  // already searched
        if (const auto* part = what(library->m_hResource)) {
            if (visit(library->m_hResource, *part)) return true;
        }
    }
    return false;
}

}  // namespace

std::optional<FoundResource> FindResourceOnPath(WORD type, UINT id)
{
    if (id > kLargestId) return std::nullopt;
    std::optional<FoundResource> found;
    WalkPath(detail::LoadedResources, [&](HINSTANCE module, const ResourceTable& resources) {
        if (const Resource* resource = resources.Find(type, static_cast<WORD>(id)))
            found = FoundResource{module, resource};
        return found.has_value();
    });
    return found;
}

bool LoadStringOnPath(UINT id, std::string& out)
{
    if (id > kLargestId) {
        out.clear();
        return false;
    }
    const std::string* text = nullptr;
    WalkPath(detail::LoadedStrings, [&](HINSTANCE, const detail::DecodedStrings& strings) {
        text = strings.Find(id);
        return text != nullptr;
    });
    if (text == nullptr) {
        out.clear();
        return false;
    }
    out.assign(*text);  // in place: a label loaded every second keeps its storage
    return true;
}

}  // namespace platform
