// One string of a string-table block, without converting the other fifteen.
//
// The resource search reads a single text per look-up; this checks the whole block exactly as
// ParseStringBlock does, so a block is either good for every look-up or for none.
#pragma once

#include <string>

#include "platform/resource_format.h"

namespace platform::detail {

// Replaces `out` by string `index` (0 to 15) of the block. Throws ResourceFormatError for a
// malformed block, leaving `out` empty.
void StringFromBlock(Bytes block, unsigned index, std::string& out);

}  // namespace platform::detail
