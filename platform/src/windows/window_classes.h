// The window classes a dialog template or CWnd::Create may name, and what a control's class and
// style make of it: its kind and the flags that follow from the style bits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/resource_format.h"
#include "windows/window_record.h"

namespace platform::detail {

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" with hexadecimal digits.
bool IsClassId(std::string_view name);

// A prototype record for a child control: kind, class name, style flags, text, id and place. Nullopt
// for a class that is neither predefined nor a class id.
std::optional<WindowRecord> ControlPrototype(const ControlClass& window_class, DWORD style, DWORD ex_style,
                                             int id, std::string text);

}  // namespace platform::detail
