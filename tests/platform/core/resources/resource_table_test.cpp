// The index of a compiled .res file, and its refusal of damaged files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <platform/resource_format.h>

#include "format_error.h"
#include "resource_bytes.h"
#include "sample_resources.h"

namespace {

using platform::Resource;
using platform::ResourceName;
using platform::ResourceTable;
using resource_test::FormatErrorOf;
using resource_test::NamesProblemAndOffset;
using resource_test::ResourceBytes;
using resource_test::SampleFile;
using resource_test::SampleTable;

constexpr WORD kEnglishUs = 0x0409;
constexpr std::size_t kFirstEntry = 32;  // after the leading empty entry

TEST(ResourceTable, IndexesEveryResourceOfACompiledScript)
{
    const ResourceTable& table = SampleTable();
    EXPECT_EQ(table.entries().size(), 8u);  // two dialogs, four string blocks, init data, one named
    for (const Resource& entry : table.entries()) EXPECT_EQ(entry.language, kEnglishUs);

    EXPECT_NE(table.Find(platform::RT_DIALOG, 100), nullptr);
    EXPECT_NE(table.Find(platform::RT_DIALOG, 101), nullptr);
    EXPECT_NE(table.Find(platform::RT_DLGINIT, 100), nullptr);
    // A block holds 16 consecutive string ids, and block n starts at id (n - 1) * 16: block 1 has
    // 0 to 15, block 4096 has 65520 to 65535, the largest id.
    for (WORD block : {1, 2, 7, 4096}) EXPECT_NE(table.Find(platform::RT_STRING, block), nullptr) << block;
    EXPECT_EQ(table.Find(platform::RT_STRING, 3), nullptr) << "a gap between blocks";
    // 240 is the type number of the control-initialisation data, used here as an id under another
    // type.
    EXPECT_EQ(table.Find(platform::RT_DIALOG, 240), nullptr) << "type and id are not interchangeable";
}

TEST(ResourceTable, KeepsTextualTypesAndNamesAndPointsIntoTheFile)
{
    const auto& entries = SampleTable().entries();
    // Type and name are both texts here, so the number half of each expected name is empty.
    const auto named = std::find_if(entries.begin(), entries.end(), [](const Resource& entry) {
        return entry.type == ResourceName{std::nullopt, "CUSTOMTYPE"} &&
               entry.name == ResourceName{std::nullopt, "SAMPLE"};
    });
    ASSERT_NE(named, entries.end());
    EXPECT_THAT(named->data, testing::ElementsAre(std::byte{0x34}, std::byte{0x12}));

    const auto& file = SampleFile();
    // The entries are views into the file's bytes and not copies, so the bytes must outlive the
    // table. The end of a view may equal the end of the file, hence the inclusive comparison.
    for (const Resource& entry : entries) {
        EXPECT_GE(entry.data.data(), file.data());
        EXPECT_LE(entry.data.data() + entry.data.size(), file.data() + file.size());
    }
}

// A prefix that ends exactly where an entry ends is a smaller valid file; any other is refused.
TEST(ResourceTable, RefusesEveryTruncationThatCutsAnEntry)
{
    const auto& file = SampleFile();
    // The first valid end is that of the leading empty entry alone, a file with no resources.
    std::vector<std::size_t> entry_ends = {kFirstEntry};
    for (const Resource& entry : SampleTable().entries()) {
        const auto end = static_cast<std::size_t>(entry.data.data() + entry.data.size() - file.data());
        // Entries are padded to four bytes, and the padding belongs to the entry: data ending at
        // 37 gives 40, data ending at 40 stays at 40.
        entry_ends.push_back((end + 3) / 4 * 4);
    }
    // Confirms that the computed ends reach the end of the file; the loop below takes its valid
    // prefixes from this list.
    ASSERT_EQ(entry_ends.back(), file.size());

    for (std::size_t size = 0; size < file.size(); ++size) {
        SCOPED_TRACE("truncated to " + std::to_string(size) + " bytes");
        const platform::Bytes prefix(file.data(), size);
        const auto whole = std::find(entry_ends.begin(), entry_ends.end(), size);
        if (whole != entry_ends.end()) {
            // The position in entry_ends is the number of resources before that cut: size 32 is at
            // position 0 and gives none, the next end gives one.
            EXPECT_EQ(ResourceTable::Parse(prefix).entries().size(),
                      static_cast<std::size_t>(whole - entry_ends.begin()));
        } else {
            EXPECT_THAT(FormatErrorOf([&] { ResourceTable::Parse(prefix); }), NamesProblemAndOffset(""));
        }
    }
}

// The leading empty entry, then one entry with a one-byte textual type and `data_size` bytes.
ResourceBytes FileWithOneEntry(std::uint32_t data_size, bool pad = true)
{
    ResourceBytes bytes;
    // Data size 0 and header size 32: two sizes, two ordinals and 16 bytes of fixed fields make up
    // exactly 32 bytes.
    bytes.Dword(0).Dword(32).Ordinal(0).Ordinal(0).Dword(0).Dword(0).Dword(0).Dword(0);
    // The header size of 32 holds for a one-letter type: 8 bytes of sizes, 4 for "T" with its NUL,
    // 4 for the ordinal and 16 for the line below. A longer type would need another number here.
    bytes.Dword(data_size).Dword(32).Text(u"T").Ordinal(1).AlignToDword();
    bytes.Dword(0).Word(0x30).Word(0x0409).Dword(0).Dword(0);
    for (std::uint32_t i = 0; i < data_size; ++i) bytes.Raw({0xAB});
    // With one byte of data the file is 65 bytes long and is padded to 68; without padding it ends
    // off the four-byte grid.
    if (pad) bytes.AlignToDword();
    return bytes;
}

struct DamagedFile {
    const char* what;
    std::vector<std::byte> bytes;
    const char* expected;  // a fragment of the message
};

// Works on a copy, so the sample that the other tests share stays intact.
std::vector<std::byte> PatchedSample(std::size_t offset, std::uint32_t value)
{
    std::vector<std::byte> bytes = SampleFile();
    resource_test::PatchDword(bytes, offset, value);
    return bytes;
}

std::vector<DamagedFile> DamagedFiles()
{
    // The header size is the second field of an entry, after the data size, so the first real
    // entry has it at offset 36.
    const std::size_t header_size = kFirstEntry + 4;
    // Each bad header size is chosen to reach its own check: 34 is no multiple of four, 16 is one
    // but too small, 0xFFFFFFF0 is aligned and large enough but leaves the file, and 36 fits in
    // the file but does not end where the fields end.
    std::vector<DamagedFile> cases = {
        {"header size off the four-byte grid", PatchedSample(header_size, 34), "bad alignment) at offset 36"},
        {"header size below its fields", PatchedSample(header_size, 16), "too small"},
        {"header size past the end of the file", PatchedSample(header_size, 0xFFFFFFF0u), "past the end"},
        {"header size that disagrees with its fields", PatchedSample(header_size, 36), "does not match"},
        {"data size past the end of the file", PatchedSample(kFirstEntry, 0x7FFFFFFF), "data needs"},
        {"leading entry with data", PatchedSample(0, 4), "leading empty entry"},
        {"no leading entry", {SampleFile().begin() + kFirstEntry, SampleFile().end()}, "leading empty entry"},
        {"empty file", {}, "truncated"},
        {"file ending inside the padding", FileWithOneEntry(1, false).bytes(), "bad alignment"},
    };
    // A textual type whose NUL would lie beyond the header.
    std::vector<std::byte> unterminated = FileWithOneEntry(0).bytes();
    // Overwrites offsets 40 to 63, from the type to the end of the header, and leaves the two
    // sizes before them alone. No zero unit is left inside the header to end the type's text.
    for (std::size_t offset = kFirstEntry + 8; offset < kFirstEntry + 32; offset += 2) {
        resource_test::PatchWord(unterminated, offset, u'N');
    }
    cases.push_back({"name not terminated inside the header", unterminated, "not terminated"});
    return cases;
}

TEST(ResourceTable, RefusesDamagedFilesNamingTheFault)
{
    // Shows that the builder's own output is accepted, so the refusals of the files made from it
    // come from the damage.
    EXPECT_EQ(ResourceTable::Parse(FileWithOneEntry(1).bytes()).entries().size(), 1u) << "the undamaged form";
    for (const DamagedFile& damaged : DamagedFiles()) {
        SCOPED_TRACE(damaged.what);
        EXPECT_THAT(FormatErrorOf([&] { ResourceTable::Parse(damaged.bytes); }),
                    NamesProblemAndOffset(damaged.expected));
    }
}

}  // namespace
