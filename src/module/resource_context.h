// ResourceContextGuard: while one is alive, the class library's current resource module is this
// module, so that resources looked up by number are searched here first and then along the
// chain of extension modules.
//
// Opening saves the module state's current resource handle and installs this module's; closing
// puts the saved handle back, on every way out of the scope, an exception included. Guards nest:
// an inner guard saves and restores this module's handle, the outermost restores the caller's.
#pragma once

#include <platform/types.h>

namespace nettest {

class ResourceContextGuard {
public:
    ResourceContextGuard();
    ~ResourceContextGuard();
    ResourceContextGuard(const ResourceContextGuard&) = delete;
    ResourceContextGuard& operator=(const ResourceContextGuard&) = delete;

private:
    HINSTANCE saved_;
};

}  // namespace nettest
