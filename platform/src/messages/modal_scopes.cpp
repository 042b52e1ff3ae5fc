/*
 * Both guards keep a handle, not a record, and look it up again at the end, since the window may
 * be destroyed meanwhile.
 */
#include "messages/modal_scopes.h"

#include "messages/modal_loop.h"
#include "windows/window_manager.h"

namespace platform::detail {

DisabledOwner::DisabledOwner(HWND owner)
{
    WindowRecord* record = FindRecord(owner);
    if (record == nullptr || !record->enabled) return;
    // Set only when this guard does the disabling, so an owner disabled earlier is not enabled
    // here.
    owner_ = owner;
    SetEnabled(*record, false);
}

DisabledOwner::~DisabledOwner()
{
    if (WindowRecord* record = FindRecord(owner_)) SetEnabled(*record, true);
}

FocusRestorer::FocusRestorer() : saved_(FocusedWindow()) {}

FocusRestorer::~FocusRestorer()
{
    if (FindRecord(saved_) != nullptr) SetFocusTo(saved_);
}

HWND ModalOwnerFor(HWND parent)
{
    if (HWND top = TopLevelOf(parent)) return top;
    return InnermostModalWindow();
}

}  // namespace platform::detail
