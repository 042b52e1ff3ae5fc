// A library whose embedded resources are damaged: the first entry claims more data than there is.
#include <platform/module.h>

#include "module_events.h"

namespace {
const unsigned char kDamaged[] = {0xFF, 0xFF, 0, 0, 32, 0, 0, 0, 0xFF, 0xFF, 0, 0};
}

extern "C" PLATFORM_EXPORT_SYMBOL const unsigned char* PlatformModuleResources(std::size_t* size)
{
    *size = sizeof kDamaged;
    return kDamaged;
}

extern "C" PLATFORM_EXPORT_SYMBOL BOOL DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    RecordModuleEvent("malformed", reason);
    return TRUE;
}
