// Modal message loops: the layer's only loop, nested once per open dialog or message box.
//
// The rules of nested loops:
//  1. There is one queue. Whichever loop runs innermost takes every message, for any window:
//     a message posted to an outer dialog is handled while a message box over it is open.
//  2. A loop takes, in this order: queued messages (posted and input), then painting; then it
//     releases the temporary CWnd objects of its run (see temporary_objects.h) and fires one due
//     timer. Only when none of these is left does it ask the driver to wait (WaitForInput with
//     the next timer's due time).
//  3. Only the window of the innermost loop takes a person's input (see input.h); queued input is
//     checked again when its turn comes (input_acceptance.h).
//  4. A loop ends after the message during which EndModalLoop was called for its window, or as
//     soon as its window is destroyed. An outer loop ended from inside an inner one ends when
//     control comes back to it, after the inner loop has ended.
//  5. An exception leaves every loop it passes through; each loop restores its own state (the
//     stack of loops, the window's modal flag) on the way.
#pragma once

#include "platform/types.h"

namespace platform::detail {

struct ModalLoop {
    HWND window = nullptr;
    bool ended = false;
    int result = -1;

    void End(int code)
    {
        ended = true;
        result = code;
    }
};

// Runs the loop until it ends; answers its end code, or -1 when its window went away first. Runs
// inside the ModalRunScope of its dialog or message box.
int RunModalLoop(ModalLoop& loop);
// Ends the loop that runs (or is about to run) for this window.
void EndModalLoop(HWND window, int result);

// The window of the innermost running loop, or nullptr.
HWND InnermostModalWindow();

}  // namespace platform::detail
