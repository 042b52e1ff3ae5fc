// nettest-host --screenshot on Qt's offscreen platform: the picture is written once its ticks have
// passed, the windows close, and a picture that cannot be written fails the run with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>
#include <unistd.h>

#include "child_process.h"

namespace {

struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The size in a PNG file's header chunk, which follows the 8-byte signature; none for another file.
std::optional<PngSize> SizeOfPng(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(signature), std::end(signature), header) ||
        std::string(header + 12, header + 16) != "IHDR")
        return std::nullopt;
    const auto big_endian = [&](int at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]};
    };
    return PngSize{big_endian(16), big_endian(20)};
}

e2e::ToolResult RunHost(const std::vector<std::string>& arguments)
{
    e2e::ChildOptions options;
    options.set_environment["QT_QPA_PLATFORM"] = "offscreen";
    std::vector<std::string> command{NETTEST_HOST_PATH};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return e2e::RunTool(command, options);
}

TEST(HostScreenshot, IsWrittenAfterItsTicksAndTheWindowsClose)
{
    const std::string path = testing::TempDir() + std::to_string(::getpid()) + "_qt_e2e_host_screenshot.png";
    std::remove(path.c_str());
    const e2e::ToolResult run =
        RunHost({"--screenshot", path, "--screenshot-after-ticks", "1", "--time-limit", "60"});
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("End code: 2 (IDCANCEL)"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Time limit reached"), std::string::npos) << run.output;
    const std::optional<PngSize> size = SizeOfPng(path);
    ASSERT_TRUE(size.has_value()) << path << " is no PNG picture";
    EXPECT_GT(size->width, size->height);  // the dialog is wider than high: 315 by 241 dialog units
    EXPECT_GT(size->height, 241u);
}

TEST(HostScreenshot, ThatCannotBeWrittenFailsTheRunWithTheReason)
{
    const e2e::ToolResult run =
        RunHost({"--screenshot", "/nonexistent-folder/shot.png", "--time-limit", "60"});
    EXPECT_EQ(run.exit_code, 3) << run.output;
    EXPECT_NE(run.output.find("/nonexistent-folder/shot.png"), std::string::npos) << run.output;
}

}  // namespace
