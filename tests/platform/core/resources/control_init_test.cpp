// Control-initialisation data (type 240): records of control id, message and bytes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <platform/resource_format.h>

#include "format_error.h"
#include "resource_bytes.h"
#include "sample_resources.h"

namespace {

using platform::ParseControlInit;
using resource_test::FormatErrorOf;
using resource_test::NamesProblemAndOffset;
using resource_test::ResourceBytes;
using resource_test::SampleData;
using testing::ElementsAre;

TEST(ControlInit, ReadsCompiledRecordsInOrder)
{
    const auto records = ParseControlInit(SampleData(platform::RT_DLGINIT, 100));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].control_id, 1275);
    EXPECT_EQ(records[0].message, 0x0376);
    EXPECT_THAT(records[0].data, ElementsAre(std::byte{'A'}, std::byte{'B'}, std::byte{'C'}, std::byte{'D'},
                                             std::byte{'E'}, std::byte{'F'}));
    EXPECT_EQ(records[1].control_id, 1201);
    // A record with a data length of zero is kept as a record. The list ends at a control id of 0,
    // not at empty data.
    EXPECT_TRUE(records[1].data.empty());
}

TEST(ControlInit, AnEmptyListIsJustTheTerminator)
{
    // The single zero word is read as the control id and ends the list before a message or a
    // length is expected.
    EXPECT_TRUE(ParseControlInit(ResourceBytes().Word(0).bytes()).empty());
}

TEST(ControlInit, RefusesEveryTruncation)
{
    const std::vector<std::byte> whole = SampleData(platform::RT_DLGINIT, 100);
    // Stops one short of the full size. The terminator comes last, so even a cut exactly between
    // two records is an error.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE("truncated to " + std::to_string(size) + " bytes");
        EXPECT_THAT(FormatErrorOf([&] { ParseControlInit(platform::Bytes(whole.data(), size)); }),
                    NamesProblemAndOffset(""));
    }
}

TEST(ControlInit, RefusesALengthPastTheEnd)
{
    std::vector<std::byte> damaged = SampleData(platform::RT_DLGINIT, 100);
    // Offset 4 is the first record's length, after the id word and the message word. 0x10000 is
    // the 65536 that the message must quote.
    resource_test::PatchDword(damaged, 4, 0x10000);
    EXPECT_THAT(FormatErrorOf([&] { ParseControlInit(damaged); }),
                NamesProblemAndOffset("record 1, data needs 65536 bytes"));
}

TEST(ControlInit, RefusesAListWithoutTerminator)
{
    // One complete record of 2 + 2 + 4 bytes with no data. The next id is looked for at offset 8,
    // and records are counted from 1, hence record 2 in the message.
    const auto unterminated = ResourceBytes().Word(1275).Word(0x0376).Dword(0).bytes();
    EXPECT_THAT(
        FormatErrorOf([&] { ParseControlInit(unterminated); }),
        NamesProblemAndOffset("record 2, list ends without the terminating control id 0 at offset 8"));
}

}  // namespace
