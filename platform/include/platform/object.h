// CObject and run-time class records: the root of the class library's class tree.
//
// A class that says DECLARE_DYNAMIC(name) in its body and IMPLEMENT_DYNAMIC(name, base) in its
// source has a CRuntimeClass record reachable through RUNTIME_CLASS(name) and GetRuntimeClass();
// DECLARE_DYNCREATE / IMPLEMENT_DYNCREATE also give the record a creation function that makes a
// new, default-constructed object.
#pragma once

#include "platform/types.h"

class CObject;

struct PLATFORM_API CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new object of the class, or nullptr when the class is not dynamically creatable.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

class PLATFORM_API CObject {
public:
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;

    BOOL IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)               \
public:                                           \
    static const CRuntimeClass class##class_name; \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define PLATFORM_IMPLEMENT_RUNTIMECLASS(class_name, base_name, create)                                    \
    const CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class_name), 0xFFFF, create, \
                                                         RUNTIME_CLASS(base_name)};                       \
    const CRuntimeClass* class_name::GetRuntimeClass() const                                              \
    {                                                                                                     \
        return RUNTIME_CLASS(class_name);                                                                 \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_name) \
    PLATFORM_IMPLEMENT_RUNTIMECLASS(class_name, base_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_name) \
    CObject* class_name::CreateObject()            \
    {                                              \
        return new class_name;                     \
    }                                              \
    PLATFORM_IMPLEMENT_RUNTIMECLASS(class_name, base_name, class_name::CreateObject)
