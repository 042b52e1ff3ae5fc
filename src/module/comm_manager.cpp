// The exported special members of the host's manager interface: the class has no data, so they
// only set up the dispatch table and copy nothing.
#include "nettest/comm_manager.h"

GCTravikCommManager_Abstruct::GCTravikCommManager_Abstruct() = default;

GCTravikCommManager_Abstruct::GCTravikCommManager_Abstruct(const GCTravikCommManager_Abstruct& /*other*/) {}

GCTravikCommManager_Abstruct& GCTravikCommManager_Abstruct::operator=(
    const GCTravikCommManager_Abstruct& /*other*/)
{
    return *this;
}
