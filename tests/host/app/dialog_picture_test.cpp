// The terminal picture of the dialog: frames that meet on a row join, indicators show in their own
// colours, and an open message box is drawn over the dialog with its text and buttons.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "hostapp/dialog_picture.h"

namespace {

using hostapp::ControlLook;
using hostapp::WindowLook;
using platform::WindowKind;

ControlLook Control(WindowKind kind, std::string text, RECT units)
{
    ControlLook look;
    look.kind = kind;
    look.text = std::move(text);
    look.units = units;
    return look;
}

WindowLook Dialog(std::vector<ControlLook> controls)
{
    WindowLook window;
    window.caption = "Network test";
    window.units = RECT{0, 0, 120, 64};
    window.controls = std::move(controls);
    return window;
}

// The picture's lines without their ANSI styles.
std::vector<std::string> PlainLines(const std::string& picture)
{
    const std::string plain = std::regex_replace(picture, std::regex("\x1b\\[[0-9;]*m"), "");
    std::vector<std::string> lines;
    std::istringstream in(plain);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(DialogPicture, JoinsFramesThatMeetOnARow)
{
    // Rows of eight units: the first frame's bottom (units 30) and the second one's top (31) fall on
    // one row; the second is narrower, so its right corner stands on the first one's bottom line.
    const std::string picture = hostapp::DrawPicture({Dialog({
        Control(WindowKind::GroupBox, "Upper", RECT{6, 4, 96, 30}),
        Control(WindowKind::GroupBox, "Lower", RECT{6, 31, 60, 60}),
    })});
    const std::vector<std::string> lines = PlainLines(picture);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[1], "│  ┌─ Upper ─────────────────────┐        │");
    EXPECT_EQ(lines[4], "│  ├─ Lower ─────────┬───────────┘        │");
}

TEST(DialogPicture, ShowsIndicatorsInTheirColoursAndAMessageBoxOverTheDialog)
{
    // Below the middle of the dialog, where the box does not cover it.
    ControlLook indicator = Control(WindowKind::ContainedControl, "", RECT{3, 56, 12, 63});
    indicator.appearance = platform::ControlAppearance{"5", {}, 0x000000, 0x0000FF, true};
    WindowLook box;
    box.kind = WindowKind::MessageBox;
    box.caption = "nettest-host";
    box.message = "Link stop completed.";
    ControlLook ok = Control(WindowKind::PushButton, "OK", RECT{});
    ok.focused = true;
    box.controls = {ok};
    const std::string picture = hostapp::DrawPicture({Dialog({indicator}), box});

    EXPECT_NE(picture.find("\x1b[38;2;0;0;0;48;2;255;0;0m"), std::string::npos) << "black on red";
    const std::vector<std::string> lines = PlainLines(picture);
    const auto has = [&](const std::string& text) {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    };
    EXPECT_TRUE(has("┌─ nettest-host ─"));
    EXPECT_TRUE(has("│ Link stop completed. │"));
    EXPECT_TRUE(has("< OK >"));
}

}  // namespace
