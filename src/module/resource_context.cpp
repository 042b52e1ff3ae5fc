// The guard asks for the module state anew when it closes, as it did when it opened.
#include "module/resource_context.h"

#include <platform/module_state.h>

#include "module/extension_record.h"

namespace nettest {

ResourceContextGuard::ResourceContextGuard() : saved_(AfxGetModuleState()->m_hCurrentResourceHandle)
{
    AfxGetModuleState()->m_hCurrentResourceHandle = ExtensionRecord().hResource;
}

ResourceContextGuard::~ResourceContextGuard()
{
    AfxGetModuleState()->m_hCurrentResourceHandle = saved_;
}

}  // namespace nettest
