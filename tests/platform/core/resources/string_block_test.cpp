// String-table blocks: sixteen texts each, UTF-16 in the file and UTF-8 out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <platform/resource_format.h>

#include "format_error.h"
#include "resource_bytes.h"
#include "sample_resources.h"

namespace {

using platform::ParseStringBlock;
using platform::StringBlock;
using resource_test::FormatErrorOf;
using resource_test::NamesProblemAndOffset;
using resource_test::ResourceBytes;
using resource_test::SampleData;

// Blocks count from 1: block n holds ids (n - 1) * 16 to n * 16 - 1, and an id's text sits at
// index id % 16.
StringBlock SampleBlock(WORD block)
{
    return ParseStringBlock(SampleData(platform::RT_STRING, block));
}

TEST(StringBlock, ReadsCompiledBlocksWithHolesAndEmptyTexts)
{
    const StringBlock first = SampleBlock(1);
    EXPECT_EQ(first[0], "") << "id 0 is absent";
    EXPECT_EQ(first[1], "first");
    EXPECT_EQ(first[2], "") << "an empty text";
    EXPECT_EQ(first[3], "");
    EXPECT_EQ(first[15], "last of the first block");
    EXPECT_EQ(SampleBlock(2)[0], "first of the second block");
    // Block 4096 covers ids 65520 to 65535, the top of the 16-bit range.
    EXPECT_EQ(SampleBlock(4096)[15], "the largest id");
}

// Id 100 lies in block 7, which covers ids 96 to 111, at index 4.
TEST(StringBlock, ConvertsNonAsciiTextIncludingSurrogatePairs)
{
    // Two-, three- and four-byte UTF-8 forms; the last comes from a surrogate pair in the file.
    EXPECT_EQ(SampleBlock(7)[100 % 16],
              "Gr\xC3\xBC\xC3\x9F"
              "e, \xE4\xB8\x96\xE7\x95\x8C \xF0\x9D\x84\x9E");
}

TEST(StringBlock, RefusesEveryTruncation)
{
    const std::vector<std::byte> whole = SampleData(platform::RT_STRING, 1);
    // Every shorter size must fail, 0 and odd ones included: a block needs all sixteen length
    // words, even for empty strings, so a cut always lands inside a length or a text, or before a
    // length still due.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE("truncated to " + std::to_string(size) + " bytes");
        EXPECT_THAT(FormatErrorOf([&] { ParseStringBlock(platform::Bytes(whole.data(), size)); }),
                    NamesProblemAndOffset(""));
    }
}

// Sixteen strings: string 0 holds `first`, the others are empty.
std::vector<std::byte> BlockWithFirstString(std::initializer_list<char16_t> first)
{
    ResourceBytes bytes;
    // The length counts UTF-16 units, not bytes or characters, so a surrogate pair counts as 2.
    bytes.Word(static_cast<std::uint16_t>(first.size()));
    for (char16_t unit : first) bytes.Word(unit);
    for (int i = 1; i < 16; ++i) bytes.Word(0);
    return bytes.bytes();
}

struct DamagedBlock {
    const char* what;
    std::vector<std::byte> bytes;
    const char* expected;
};

TEST(StringBlock, RefusesDamagedBlocksNamingTheFault)
{
    std::vector<std::byte> too_long = SampleData(platform::RT_STRING, 1);
    // String 0 is empty and takes only its length word at offset 0, which puts string 1's length
    // at offset 2. 0x7FFF is 32767 units, hence the 65534 bytes in the expected message.
    resource_test::PatchWord(too_long, 2, 0x7FFF);  // string 1's length
    std::vector<std::byte> trailing = BlockWithFirstString({u'a'});
    trailing.push_back(std::byte{0});
    trailing.push_back(std::byte{0});

    // Offsets count bytes from the start of the block. String 0's length fills bytes 0 and 1, so
    // its first unit is at offset 2 and its second at 4.
    const DamagedBlock cases[] = {
        {"length past the end", too_long, "string 1, text needs 65534 bytes"},
        {"lone high surrogate at the end", BlockWithFirstString({u'a', 0xD834}),
         "string 0, text holds a lone UTF-16 surrogate at offset 4"},
        {"high surrogate before a plain unit", BlockWithFirstString({0xD834, u'a'}),
         "lone UTF-16 surrogate at offset 2"},
        {"lone low surrogate", BlockWithFirstString({u'a', 0xDD1E, u'b'}),
         "lone UTF-16 surrogate at offset 4"},
        {"bytes after the sixteenth string", trailing, "2 bytes follow the sixteenth string"},
    };
    for (const DamagedBlock& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        EXPECT_THAT(FormatErrorOf([&] { ParseStringBlock(damaged.bytes); }),
                    NamesProblemAndOffset(damaged.expected));
    }
    // The same high surrogate passes once a low one follows: 0xD834 0xDD1E is U+1D11E, four bytes
    // in UTF-8.
    EXPECT_EQ(ParseStringBlock(BlockWithFirstString({0xD834, 0xDD1E}))[0], "\xF0\x9D\x84\x9E")
        << "the undamaged pair";
}

}  // namespace
