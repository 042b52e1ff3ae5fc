// How queued key messages from the input path carry the state of the modifier keys and the
// place of a click.
#pragma once

#include "platform/types.h"

namespace platform::detail {

// Set in the lParam of a WM_KEYDOWN while Shift is held.
inline constexpr LPARAM kShiftHeld = 1;
// Set in the lParam of a WM_KEYDOWN while Alt is held (WM_SYSCHAR says so by itself).
inline constexpr LPARAM kAltHeld = 2;

// The lParam of a WM_LBUTTONDOWN on an edit: where the caret goes. A click without a place puts it
// at the end of the text.
inline constexpr LPARAM kCaretAtEnd = -1;

}  // namespace platform::detail
