// The loader's list of open modules, as the rest of the core consults it.
//
// A module handle is only ever dereferenced after the registry has confirmed that it names an
// open module; a stale or invented handle is simply not found.
#pragma once

#include "platform/resource_format.h"
#include "platform/types.h"

namespace platform::detail {

class DecodedStrings;

// The executable, or a library that is loaded now (also while its entry runs at attach).
bool IsLoadedModule(HINSTANCE module);

// The resources of a loaded module, or null for a handle that names none.
const ResourceTable* LoadedResources(HINSTANCE module);

// The decoded string tables of a loaded module, or null for a handle that names none.
const DecodedStrings* LoadedStrings(HINSTANCE module);

// A symbol defined in a loaded module itself, or null (also for a handle that names no module).
void* FindSymbolOfLoadedModule(HINSTANCE module, const char* name);

}  // namespace platform::detail
