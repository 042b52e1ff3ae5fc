/*
 * Asks the host anew on every call and caches no answer.
 */
#include "dialog/test_barring.h"

namespace nettest {

bool NetTestBarred(GCTravikCommManager_Abstruct& host)
{
    return host.IsWideGroupRange() != 0 && host.IsNetTestBarred() != 0;
}

}  // namespace nettest
