// nettest-host --screenshot on Qt's offscreen platform: the picture is written once its ticks have
// passed, the windows close, and a picture that cannot be written fails the run with the reason.
// An operator script takes its pictures on the headless driver at its screenshot lines, with the
// message box that is open at that moment drawn over the dialog.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <unistd.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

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

std::string TempPath(const std::string& name)
{
    return testing::TempDir() + std::to_string(::getpid()) + "_qt_e2e_" + name;
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

e2e::ToolResult RunHost(const std::vector<std::string>& arguments)
{
    e2e::ChildOptions options;
    options.set_environment["QT_QPA_PLATFORM"] = "offscreen";
    // As under a plain SSH login or in CI: the host makes a run-time folder of its own.
    options.unset_environment = {"XDG_RUNTIME_DIR"};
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
    EXPECT_EQ(run.output.find("XDG_RUNTIME_DIR"), std::string::npos) << run.output;
    const std::optional<PngSize> size = SizeOfPng(path);
    ASSERT_TRUE(size.has_value()) << path << " is no PNG picture";
    EXPECT_GT(size->width, size->height);  // the dialog is wider than high: 315 by 241 dialog units
    EXPECT_GT(size->height, 241u);
    std::remove(path.c_str());
}

TEST(HostScreenshot, ThatCannotBeWrittenIsRefusedBeforeTheRun)
{
    const e2e::ToolResult run =
        RunHost({"--screenshot", "/nonexistent-folder/shot.png", "--time-limit", "60"});
    EXPECT_EQ(run.exit_code, 2) << run.output;
    EXPECT_NE(
        run.output.find("--screenshot: /nonexistent-folder/shot.png is in a folder that does not exist"),
        std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("End code"), std::string::npos) << "the dialog never ran";
}

// A window's place in a picture, as nettest-host reports it: "<name>" at x,y wxh.
struct Place {
    int x = 0, y = 0, width = 0, height = 0;
};

std::optional<Place> PlaceIn(const std::string& output, const std::string& window)
{
    const std::regex pattern(window + R"( at (\d+),(\d+) (\d+)x(\d+))");
    std::smatch match;
    if (!std::regex_search(output, match, pattern)) return std::nullopt;
    return Place{std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4])};
}

// Every window in a picture is edged by a dark grey line; these are the corners of that edge.
std::vector<QColor> EdgeCorners(const QImage& picture, const Place& place)
{
    const int right = place.x + place.width - 1;
    const int bottom = place.y + place.height - 1;
    return {picture.pixelColor(place.x, place.y), picture.pixelColor(right, place.y),
            picture.pixelColor(place.x, bottom), picture.pixelColor(right, bottom)};
}

TEST(HostScreenshot, ScriptTakesThePictureWithTheMessageBoxOpenOverTheDialog)
{
    const std::string script = TempPath("box_script.txt");
    const std::string with_box = TempPath("with_box.png");
    const std::string after_box = TempPath("after_box.png");
    std::remove(with_box.c_str());
    std::remove(after_box.c_str());
    // The box is open from "Execute test" until it is answered; the second picture comes after.
    const std::string to_the_box =
        "wait 1500\nclick Link stop\nclick Specified station\ntype 1288 5\n"
        "click Execute test\nexpect message Link stop completed.\n";
    WriteFile(script, to_the_box + "screenshot " + with_box + "\nanswer ok\nscreenshot\nclose\n");
    // The script runs headless, with no display at all; the pictures come from Qt off screen.
    e2e::ChildOptions options;
    options.unset_environment = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    const e2e::ToolResult run = e2e::RunTool(
        {NETTEST_HOST_PATH, "--script", script, "--screenshot", after_box, "--view", "none"}, options);
    std::remove(script.c_str());
    ASSERT_EQ(run.exit_code, 0) << run.output;

    const QImage picture(QString::fromStdString(with_box));
    ASSERT_FALSE(picture.isNull()) << with_box << " is no picture\n" << run.output;
    const std::optional<Place> dialog = PlaceIn(run.output, "dialog \"Network test\"");
    const std::optional<Place> box = PlaceIn(run.output, "message box \"Link stop completed.\"");
    ASSERT_TRUE(dialog && box) << run.output;
    EXPECT_EQ(picture.width(), dialog->width);
    EXPECT_EQ(picture.height(), dialog->height);
    // The box lies over the middle of the dialog, and its edge is in the picture.
    EXPECT_GT(box->x, 0);
    EXPECT_GT(box->y, 0);
    EXPECT_LT(box->x + box->width, dialog->width);
    EXPECT_LT(box->y + box->height, dialog->height);
    for (const QColor& corner : EdgeCorners(picture, *box)) EXPECT_EQ(corner, QColor(Qt::darkGray));

    // Once the box is answered, the same place shows the dialog beneath.
    const QImage after(QString::fromStdString(after_box));
    ASSERT_FALSE(after.isNull()) << after_box << " is no picture\n" << run.output;
    EXPECT_EQ(after.size(), picture.size());
    EXPECT_EQ(run.output.find("message box \"Link stop completed.\"", run.output.find(after_box)),
              std::string::npos)
        << run.output;
    EXPECT_NE(EdgeCorners(after, *box), EdgeCorners(picture, *box));
    std::remove(with_box.c_str());
    std::remove(after_box.c_str());
}

TEST(HostScreenshot, ThatAScriptCannotWriteIsRefusedBeforeTheRun)
{
    const std::string script = TempPath("unwritable_script.txt");
    WriteFile(script, "wait 1000\nscreenshot /nonexistent-folder/shot.png\nclose\n");
    e2e::ChildOptions options;
    options.unset_environment = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    const e2e::ToolResult run =
        e2e::RunTool({NETTEST_HOST_PATH, "--script", script, "--view", "none"}, options);
    std::remove(script.c_str());
    EXPECT_EQ(run.exit_code, 2) << run.output;
    EXPECT_NE(
        run.output.find(script + ":2: screenshot: /nonexistent-folder/shot.png is in a folder that does not "
                                 "exist"),
        std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("End code"), std::string::npos) << "the dialog never ran";
}

}  // namespace
