// A library without entry or resources of its own, linked to one that has both.
#include <platform/types.h>

extern "C" int DependencyFunction();

extern "C" PLATFORM_EXPORT_SYMBOL int PlainModuleFunction()
{
    return DependencyFunction() + 1;
}
