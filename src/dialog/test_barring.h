// Whether the host bars the network test: it is barred when the host answers nonzero to
// IsWideGroupRange and then to IsNetTestBarred; IsNetTestBarred is asked only after a nonzero
// IsWideGroupRange.
#pragma once

#include "nettest/comm_manager.h"

namespace nettest {

bool NetTestBarred(GCTravikCommManager_Abstruct& host);

}  // namespace nettest
