// How queued key messages from the input path carry the state of the modifier keys.
#pragma once

#include "platform/types.h"

namespace platform::detail {

// Set in the lParam of a WM_KEYDOWN while Shift is held.
inline constexpr LPARAM kShiftHeld = 1;

}  // namespace platform::detail
