// Finding a resource along the resource search path.
//
// The path is the one module_state.h describes: the current resource module first, then every
// module of the extension chain in registration order. These are the layer's own look-ups behind
// AfxFindResourceHandle, CString::LoadString and the dialog code's template and
// control-initialisation searches.
#pragma once

#include <optional>
#include <string>

#include "platform/resource_format.h"
#include "platform/types.h"

namespace platform {

struct FoundResource {
    HINSTANCE module;          // the module that holds the resource
    const Resource* resource;  // its entry; lives as long as the module stays loaded
};

// The first resource of this numeric type and id on the path, or nullopt. An id above 65535 names
// no resource (it is never truncated to a smaller one).
PLATFORM_API std::optional<FoundResource> FindResourceOnPath(WORD type, UINT id);

// The text of string `id` from the first module on the path whose text for it is non-empty.
// Returns false, with `out` emptied, when no module has one. Malformed string blocks are skipped.
PLATFORM_API bool LoadStringOnPath(UINT id, std::string& out);

}  // namespace platform
