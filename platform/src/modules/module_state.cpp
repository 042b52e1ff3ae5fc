// The one module state of the process. It lives in the core's shared library, so the executable
// and every module loaded into the process see the same one.
#include "platform/module_state.h"

#include "platform/module.h"
#include "platform/resource_search.h"

AFX_MODULE_STATE* AfxGetModuleState()
{
    // Never destroyed: modules may still leave the chain while the process exits.
    static AFX_MODULE_STATE* const state = [] {
        auto* fresh = new AFX_MODULE_STATE;
        fresh->m_hCurrentInstanceHandle = platform::ExecutableModule();
        fresh->m_hCurrentResourceHandle = fresh->m_hCurrentInstanceHandle;
        return fresh;
    }();
    return state;
}

HINSTANCE AfxGetInstanceHandle()
{
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE module)
{
    AfxGetModuleState()->m_hCurrentResourceHandle = module;
}

HINSTANCE AfxFindResourceHandle(UINT id, WORD type)
{
    const auto found = platform::FindResourceOnPath(type, id);
    return found ? found->module : nullptr;
}
