// Whether a person's input can reach a window now: the window exists, lies in the window that
// takes input (the top-level window of the innermost modal loop), and it and every parent of it
// show and are enabled. The input path checks this when input is given (and says why not); the
// loop checks it again when the input's turn comes, since an action queued before it may have
// disabled or hidden its control, or opened a message box over its dialog.
#pragma once

#include "platform/types.h"

namespace platform::detail {

bool TakesInputNow(HWND window);

}  // namespace platform::detail
