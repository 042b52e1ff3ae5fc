// Registration of extension modules in the module state's chain. A CDynLinkLibrary is the
// registration: constructing it enters the chain, destroying it leaves.
#include "platform/extension_module.h"

#include <vector>

#include "modules/module_lifetime.h"
#include "modules/module_registry.h"
#include "platform/module_state.h"

namespace {

// Deletes every registration for which `doomed` holds; each destructor leaves the chain itself.
template <class Predicate>
void DeleteRegistrations(Predicate doomed)
{
    std::vector<CDynLinkLibrary*> victims;
    for (CDynLinkLibrary* library : AfxGetModuleState()->m_libraryList) {
        if (doomed(*library)) victims.push_back(library);
    }
    for (CDynLinkLibrary* library : victims) delete library;
}

}  // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module)
{
    if (!platform::detail::IsLoadedModule(module)) return FALSE;
    state.hModule = module;
    state.hResource = module;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll)
{
    if (bAll) {
        DeleteRegistrations([](const CDynLinkLibrary&) { return true; });
    } else if (state.hModule != nullptr) {
        DeleteRegistrations(
            [&state](const CDynLinkLibrary& library) { return library.m_hModule == state.hModule; });
    }
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem)
{
    AfxGetModuleState()->m_libraryList.push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    AfxGetModuleState()->m_libraryList.remove(this);
}

void platform::detail::ForgetModuleInState(HINSTANCE module)
{
    DeleteRegistrations([module](const CDynLinkLibrary& library) { return library.m_hModule == module; });
    AFX_MODULE_STATE* state = AfxGetModuleState();
    if (state->m_hCurrentResourceHandle == module)
        state->m_hCurrentResourceHandle = state->m_hCurrentInstanceHandle;
}
