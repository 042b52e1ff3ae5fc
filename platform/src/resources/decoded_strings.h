// A module's string tables, decoded once: what a string look-up along the resource search path
// reads, so that a label loaded every second converts nothing.
//
// Each block is the first RT_STRING resource of its id, as ResourceTable::Find gives it. A
// malformed block holds no text, as when it was decoded for each look-up.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/resource_format.h"

namespace platform::detail {

class DecodedStrings {
public:
    DecodedStrings() = default;
    explicit DecodedStrings(const ResourceTable& resources);

    // The text of string `id`, or nullptr when the module holds no non-empty text for it.
    const std::string* Find(UINT id) const;

private:
    std::vector<std::pair<WORD, StringBlock>> blocks_;  // by block id, ascending
};

}  // namespace platform::detail
