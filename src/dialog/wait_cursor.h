// WaitCursor: shows the application's wait cursor for its lifetime and ends it on every way out,
// an exception included.
#pragma once

#include <platform/cmd_target.h>

namespace nettest {

class WaitCursor {
public:
    explicit WaitCursor(CCmdTarget& target) : target_(target) { target_.BeginWaitCursor(); }
    ~WaitCursor() { target_.EndWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    CCmdTarget& target_;
};

}  // namespace nettest
