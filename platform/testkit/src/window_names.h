// How failures name a window: its kind and its text, as a person would point at it.
#pragma once

#include <string>

#include <platform/types.h>

namespace testkit {

std::string NameOf(HWND window);

}  // namespace testkit
