// What a modal window changes for its time and gives back on every way out: the owner it
// disables and the focus it takes.
#pragma once

#include "platform/types.h"

namespace platform::detail {

// Disables the owner while it lives, if the owner was enabled; enables it again at the end.
class DisabledOwner {
public:
    explicit DisabledOwner(HWND owner);
    ~DisabledOwner();
    DisabledOwner(const DisabledOwner&) = delete;
    DisabledOwner& operator=(const DisabledOwner&) = delete;

private:
    HWND owner_ = nullptr;
};

// Gives the focus back, at the end, to the window that had it at the start, if it still exists.
class FocusRestorer {
public:
    FocusRestorer();
    ~FocusRestorer();
    FocusRestorer(const FocusRestorer&) = delete;
    FocusRestorer& operator=(const FocusRestorer&) = delete;

private:
    HWND saved_ = nullptr;
};

// The owner a new modal window gets: the top-level window of `parent`, else the window that takes
// input now.
HWND ModalOwnerFor(HWND parent);

}  // namespace platform::detail
