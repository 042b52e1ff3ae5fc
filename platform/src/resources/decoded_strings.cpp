/*
 * Decodes a module's string blocks on construction and sorts them by block id, which the binary
 * search in Find relies on. Find returns a pointer into the stored blocks, so it must not outlive
 * them. A missing block, a damaged one and an empty text all give null.
 */
#include "resources/decoded_strings.h"

#include <algorithm>

namespace platform::detail {
namespace {

constexpr UINT kLargestId = 0xFFFF;
constexpr UINT kStringsPerBlock = 16;

}  // namespace

DecodedStrings::DecodedStrings(const ResourceTable& resources)
{
    for (const Resource& entry : resources.entries()) {
        if (!entry.type.IsNumber(RT_STRING) || !entry.name.ordinal) continue;
        const WORD block_id = *entry.name.ordinal;
        if (resources.Find(RT_STRING, block_id) != &entry) continue;  // a later entry of the same id
        try {
            blocks_.emplace_back(block_id, ParseStringBlock(entry.data));
        } catch (const ResourceFormatError&) {
            // a damaged block holds no text; the next module on the path may
        }
    }
    std::sort(blocks_.begin(), blocks_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

const std::string* DecodedStrings::Find(UINT id) const
{
    if (id > kLargestId) return nullptr;
    // Block ids start at 1: string 35 is in block 3 at index 3, and the largest id, 65535, in
    // block 4096.
    const auto block_id = static_cast<WORD>(id / kStringsPerBlock + 1);
    const auto block = std::lower_bound(blocks_.begin(), blocks_.end(), block_id,
                                        [](const auto& entry, WORD wanted) { return entry.first < wanted; });
    if (block == blocks_.end() || block->first != block_id) return nullptr;
    const std::string& text = block->second[id % kStringsPerBlock];
    return text.empty() ? nullptr : &text;
}

}  // namespace platform::detail
