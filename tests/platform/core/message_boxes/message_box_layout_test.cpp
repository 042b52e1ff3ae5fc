// A message box is as big as its text, measured by the driver (or by the layer's estimate when the
// driver does not measure), wrapped at spaces so that the box stays within about two thirds of the
// screen's width and grows in height instead; its buttons sit below the text.
#include <platform/driver.h>

#include <algorithm>

#include "windows_test.h"

namespace {

using platform::WindowInfo;

constexpr LONG kWidestBox = 1024 * 2 / 3;

// Answers the box it finds open with its first button, after noting what it looks like; measures
// text at a fixed width per character, when it measures at all.
class BoxDriver : public platform::Driver {
public:
    explicit BoxDriver(std::optional<LONG> character_width) : character_width_(character_width) {}

    void WaitForInput(std::optional<platform::Milliseconds>) override
    {
        const HWND box = platform::ActiveModalWindow();
        seen = platform::DescribeWindow(box);
        ASSERT_TRUE(seen);
        for (HWND button : seen->children) buttons.push_back(platform::DescribeWindow(button).value().pixels);
        EXPECT_TRUE(platform::input::Click(seen->children.front()));
    }
    std::optional<SIZE> TextExtent(const std::string& face, int points, const std::string& text) override
    {
        fonts.push_back(face + " " + std::to_string(points));
        EXPECT_EQ(text.find('\n'), std::string::npos) << "one line at a time";
        if (!character_width_) return std::nullopt;
        return SIZE{static_cast<LONG>(text.size()) * *character_width_, 20};
    }

    std::optional<WindowInfo> seen;
    std::vector<RECT> buttons;  // their places
    std::vector<std::string> fonts;

private:
    std::optional<LONG> character_width_;
};

LONG Width(const RECT& r)
{
    return r.right - r.left;
}
LONG Height(const RECT& r)
{
    return r.bottom - r.top;
}

struct LayoutCase {
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::string text;
    std::optional<LONG> character_width;  // nullopt: the driver does not measure
    LONG line_height;                     // of the driver, or of the estimate
    int lines;                            // the text wraps into so many
    LONG widest_line;                     // in pixels
};

class MessageBoxLayoutTest : public WindowsTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(MessageBoxLayoutTest, TheTextAreaHoldsTheWrappedTextAndTheBoxHoldsTextAndButtons)
{
    const LayoutCase& c = GetParam();
    BoxDriver driver(c.character_width);
    const platform::ScopedDriver installed(driver);
    EXPECT_EQ(AfxMessageBox(c.text.c_str(), MB_OKCANCEL | MB_ICONINFORMATION), IDOK);

    ASSERT_TRUE(driver.seen);
    const WindowInfo& box = *driver.seen;
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.font_name + " " + std::to_string(box.font_points), "Arial 9");
    for (const std::string& font : driver.fonts) EXPECT_EQ(font, "Arial 9");
    const RECT& area = box.text_area;
    EXPECT_EQ(Height(area), std::max<LONG>(c.lines * c.line_height, 32));  // no lower than the icon
    EXPECT_GE(Width(area), c.widest_line);
    EXPECT_LE(Width(area), c.widest_line + 2);
    EXPECT_LE(Width(box.pixels), kWidestBox);
    EXPECT_GE(area.left, 12 + 32);  // right of the icon
    EXPECT_LE(area.right, Width(box.pixels) - 12);
    ASSERT_EQ(driver.buttons.size(), 2u);
    for (const RECT& place : driver.buttons) {
        EXPECT_GE(place.top, area.bottom + 12);
        EXPECT_LE(place.bottom, Height(box.pixels) - 12);
        EXPECT_LE(place.right, Width(box.pixels) - 12);
    }
}

// Words of "word " repeated: 5 characters each with the space.
std::string Words(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += i == 0 ? "word" : " word";
    return text;
}

// With the icon, the text may be 682 - 56 - 12 = 614 pixels wide.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxLayoutTest,
    testing::Values(LayoutCase{"ShortMeasured", "Done.", 10, 20, 1, 50},
                    LayoutCase{"ShortEstimated", "Done.", std::nullopt, 16, 1, 35},
                    // 200 words at 10 pixels a character: 12 words (59 characters) to a 614-pixel line.
                    LayoutCase{"LongMeasuredWraps", Words(200), 10, 20, 17, 590},
                    // 7 pixels a character: 17 words (84 characters, 588 pixels) to a line.
                    LayoutCase{"LongEstimatedWraps", Words(200), std::nullopt, 16, 12, 588},
                    LayoutCase{"LineBreaksAndABlankLine", "First line\n\nThird", 10, 20, 3, 100},
                    // 100 characters without a space: 61 to a line.
                    LayoutCase{"AWordTooLongIsBrokenBetweenCharacters", std::string(100, 'x'), 10, 20, 2,
                               610}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

}  // namespace
