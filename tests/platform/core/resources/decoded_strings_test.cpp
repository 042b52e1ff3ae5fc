// A module's strings decoded once: the texts of the first block of each id, empty texts and
// damaged blocks holding none, so that the search goes on to the next module.
#include <gtest/gtest.h>

#include <platform/resource_format.h>

#include "resource_bytes.h"
#include "resources/decoded_strings.h"
#include "sample_resources.h"

namespace {

using platform::detail::DecodedStrings;

std::string TextOf(const DecodedStrings& strings, UINT id)
{
    const std::string* text = strings.Find(id);
    return text == nullptr ? "(none)" : *text;
}

TEST(DecodedStrings, HoldTheNonEmptyTextsOfEveryBlock)
{
    const DecodedStrings strings(resource_test::SampleTable());
    EXPECT_EQ(TextOf(strings, 1), "first");
    EXPECT_EQ(TextOf(strings, 15), "last of the first block");
    EXPECT_EQ(TextOf(strings, 16), "first of the second block");
    EXPECT_EQ(TextOf(strings, 65535), "the largest id");
    EXPECT_EQ(TextOf(strings, 0), "(none)");      // absent from its block
    EXPECT_EQ(TextOf(strings, 2), "(none)");      // an empty text
    EXPECT_EQ(TextOf(strings, 40000), "(none)");  // no block
    EXPECT_EQ(TextOf(strings, 65536), "(none)");  // beyond every id
    EXPECT_EQ(TextOf(DecodedStrings(), 1), "(none)");
}

TEST(DecodedStrings, ADamagedBlockHoldsNoTextAndTheOthersStay)
{
    std::vector<std::byte> file = resource_test::SampleFile();
    const platform::Resource* first_block = resource_test::SampleTable().Find(platform::RT_STRING, 1);
    ASSERT_NE(first_block, nullptr);
    const auto offset =
        static_cast<std::size_t>(first_block->data.data() - resource_test::SampleFile().data());
    resource_test::PatchWord(file, offset, 0xFFFF);  // string 0 runs past the block
    const platform::ResourceTable table = platform::ResourceTable::Parse(file);
    const DecodedStrings strings(table);
    EXPECT_EQ(TextOf(strings, 1), "(none)");
    EXPECT_EQ(TextOf(strings, 16), "first of the second block");
}

}  // namespace
