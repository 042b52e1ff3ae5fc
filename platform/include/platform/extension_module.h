// Extension modules: libraries that register themselves in the module state's chain so that the
// class library's resource searches reach them.
//
// A library's entry calls AfxInitExtensionModule with its static AFX_EXTENSION_MODULE record at
// attach, then creates a CDynLinkLibrary on the heap, which enters the module into the chain. At
// detach AfxTermExtensionModule takes the module out of the chain again and deletes its
// registration object.
#pragma once

#include "platform/cmd_target.h"
#include "platform/types.h"

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};

// Fills the record with the module's handle and its resource handle (the module itself). Nonzero
// on success; 0 for a handle that names no loaded module.
PLATFORM_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);

// Takes the module out of the chain and deletes its registration objects. With bAll TRUE every
// registration of every module goes; with FALSE only this module's.
PLATFORM_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

class PLATFORM_API CDynLinkLibrary : public CCmdTarget {
public:
    // Enters the module of the record at the end of the chain; bSystem marks a module of the class
    // library itself.
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
    // Leaves the chain.
    ~CDynLinkLibrary() override;

    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;
};
