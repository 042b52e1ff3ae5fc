// WaitCursor: shows the application's wait cursor for its lifetime and ends it on every way out,
// an exception included, and also when the dialog that began it was deleted meanwhile (by a host
// that ran a nested loop): the cursor is the application's, so the application ends it then.
#pragma once

#include <platform/app.h>
#include <platform/cmd_target.h>

#include "dialog/dialog_life.h"

namespace nettest {

class WaitCursor {
public:
    // `life` watches the object that `target` is part of.
    WaitCursor(CCmdTarget& target, const LifeWatch& life) : target_(target), life_(life)
    {
        target_.BeginWaitCursor();
    }
    ~WaitCursor()
    {
        if (life_.Alive()) {
            target_.EndWaitCursor();
        } else if (CWinApp* app = AfxGetApp()) {
            app->EndWaitCursor();
        }
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    CCmdTarget& target_;
    const LifeWatch& life_;
};

}  // namespace nettest
