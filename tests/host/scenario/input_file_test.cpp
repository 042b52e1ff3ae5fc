// Input files: a regular file is read whole; anything that could hang or never end is refused at
// once, and so is a file over the limit.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "sim/input_file.h"

namespace {

// Reads files through sim::ReadInputFile and compares either the bytes returned or the exact text
// of the refusal. Each test works in a temporary folder of its own, which SetUp creates and
// TearDown removes with its content. Write puts a file there and returns its path, and Refusal
// turns the exception into its message so that a refusal can be compared like a value.
class InputFile : public testing::Test {
protected:
    void SetUp() override
    {
        // Process number and test name keep test processes that run side by side out of each
        // other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("nettest-input-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Write(const char* name, const std::string& content) const
    {
        std::string path = (folder_ / name).string();
        // The temporary stream is closed at the end of this statement, so the content is on file
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    static std::string Refusal(const std::string& path, std::size_t limit = 100)
    {
        try {
            sim::ReadInputFile(path, limit);
        } catch (const sim::InputFileError& error) {
            return error.what();
        }
        return "accepted";
    }

    std::filesystem::path folder_;
};

TEST_F(InputFile, ReadsARegularFileWhole)
{
    // The length is given because the text holds a zero byte. The limit is also 7, so a file that
    // just fits is accepted.
    EXPECT_EQ(sim::ReadInputFile(Write("a.txt", std::string("one\0two", 7)), 7), std::string("one\0two", 7));
}

TEST_F(InputFile, RefusesWhatIsNotARegularFile)
{
    const std::string fifo = (folder_ / "fifo").string();
    // Opening a FIFO for reading normally waits for a writer, so a careless reader would hang
    // here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string not_regular = "is not a regular file (a device, a FIFO or a socket is not read)";
    EXPECT_EQ(Refusal(fifo), not_regular) << "a FIFO with no writer";
    EXPECT_EQ(Refusal("/dev/zero"), not_regular);
    EXPECT_EQ(Refusal(folder_.string()), "is a folder");
    EXPECT_EQ(Refusal((folder_ / "missing").string()), "cannot be opened: No such file or directory");
    EXPECT_EQ(Refusal(""), "an empty file name names no file");
}

TEST_F(InputFile, RefusesAFileOverTheLimit)
{
    EXPECT_EQ(Refusal(Write("big.txt", std::string(101, 'x'))), "is larger than the limit of 100 bytes");
    EXPECT_EQ(sim::ReadInputFile(Write("fits.txt", std::string(100, 'x')), 100).size(), 100u);
}

TEST(InputName, NamesStandardInputAndEscapesAPath)
{
    EXPECT_EQ(sim::InputName("-"), "standard input");
    EXPECT_EQ(sim::InputName("a\x1b.json"), "a\\x1B.json");
}

}  // namespace
