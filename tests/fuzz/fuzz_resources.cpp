// Feeds arbitrary bytes to every function of the resource reader: as a whole .res file (and each
// resource found in it to the parser of its type), and as the data of each resource type. The
// only acceptable failure is ResourceFormatError; anything else, a sanitizer report or a string
// look-up that disagrees with the whole-block parse, is a bug.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/resource_format.h"
#include "resources/string_block.h"

namespace {

using platform::Bytes;

template <class Read>
void Attempt(Read read)
{
    try {
        read();
    } catch (const platform::ResourceFormatError&) {
    }
}

void ParseAsItsType(const platform::Resource& resource)
{
    if (resource.type.IsNumber(platform::RT_DIALOG))
        Attempt([&] { platform::ParseDialogTemplate(resource.data); });
    if (resource.type.IsNumber(platform::RT_STRING))
        Attempt([&] { platform::ParseStringBlock(resource.data); });
    if (resource.type.IsNumber(platform::RT_DLGINIT))
        Attempt([&] { platform::ParseControlInit(resource.data); });
}

// The single-string look-up must accept exactly the blocks that the whole parse accepts, and
// give the same text.
void CheckStringLookUpAgreesWithBlock(Bytes bytes, unsigned index)
{
    bool block_ok = true;
    platform::StringBlock block;
    try {
        block = platform::ParseStringBlock(bytes);
    } catch (const platform::ResourceFormatError&) {
        block_ok = false;
    }
    std::string single;
    bool single_ok = true;
    try {
        platform::detail::StringFromBlock(bytes, index, single);
    } catch (const platform::ResourceFormatError&) {
        single_ok = false;
    }
    if (block_ok != single_ok || (block_ok && block[index] != single)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes bytes(reinterpret_cast<const std::byte*>(data), size);
    Attempt([&] {
        const platform::ResourceTable table = platform::ResourceTable::Parse(bytes);
        for (const platform::Resource& resource : table.entries()) ParseAsItsType(resource);
    });
    Attempt([&] { platform::ParseDialogTemplate(bytes); });
    Attempt([&] { platform::ParseControlInit(bytes); });
    CheckStringLookUpAgreesWithBlock(bytes, static_cast<unsigned>(size % 16));
    return 0;
}
