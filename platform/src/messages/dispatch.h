// Message dispatch: how one message reaches the code that handles it.
//
// A window with an attached CWnd gets its messages through that object's WindowProc; a window
// without one gets the default processing of its kind (buttons click, edits take characters,
// dialogs and message boxes turn the close box into their cancel command). The message being
// handled is kept on a small stack, so that CWnd::Default works in nested dispatch too.
#pragma once

#include "platform/messages.h"

namespace platform::detail {

LRESULT SendToWindow(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// The default processing of the window's kind.
LRESULT DefaultWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The message being dispatched now, innermost first; nullptr outside any dispatch.
const MSG* CurrentMessage();

// Keeps `message` as the current one while it lives.
class CurrentMessageScope {
public:
    explicit CurrentMessageScope(const MSG& message);
    ~CurrentMessageScope();
    CurrentMessageScope(const CurrentMessageScope&) = delete;
    CurrentMessageScope& operator=(const CurrentMessageScope&) = delete;
};

}  // namespace platform::detail
