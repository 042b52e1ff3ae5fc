// The class library's module state: the current resource module, the application object and the
// chain of registered extension modules.
//
// Resources are looked up by number along one path: the current resource module first, then every
// module of the chain in the order in which it was registered. A string comes from the first module
// on that path whose text for the identifier is non-empty.
#pragma once

#include <list>

#include "platform/types.h"

class CDynLinkLibrary;
class CWinApp;

struct AFX_MODULE_STATE {
    HINSTANCE m_hCurrentInstanceHandle = nullptr;  // the executable
    HINSTANCE m_hCurrentResourceHandle = nullptr;  // where resource searches begin
    CWinApp* m_pCurrentWinApp = nullptr;
    std::list<CDynLinkLibrary*> m_libraryList;  // the chain, oldest registration first
    BOOL m_bControlContainerEnabled = FALSE;    // set by AfxEnableControlContainer
};

PLATFORM_API AFX_MODULE_STATE* AfxGetModuleState();
PLATFORM_API HINSTANCE AfxGetInstanceHandle();
PLATFORM_API HINSTANCE AfxGetResourceHandle();
PLATFORM_API void AfxSetResourceHandle(HINSTANCE module);

// The first module on the search path that holds the resource of this type and id, or null.
PLATFORM_API HINSTANCE AfxFindResourceHandle(UINT id, WORD type);
