// Texts as the terminal shows them: captions with their mnemonic, lines wrapped to a width, and
// the nearest of the terminal's colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <platform/mnemonic.h>

#include "canvas.h"
#include "palette.h"

namespace {

using namespace platform::terminal;

std::vector<std::string> Wrapped(const std::string& text, int width)
{
    const std::u32string points = CodePoints(text);
    std::vector<std::string> lines;
    for (std::u32string_view rest = points; !rest.empty();) lines.push_back(Utf8Of(NextLine(rest, width)));
    return lines;
}

TEST(Caption, ShowsTheLayersTextAndCountsTheMarkInCharacters)
{
    const Caption save = CaptionOf("&Save");
    EXPECT_EQ(Utf8Of(save.text), "Save");
    EXPECT_EQ(save.mnemonic, 0);
    const Caption both = CaptionOf("Salt && &pepper");
    EXPECT_EQ(Utf8Of(both.text), "Salt & pepper");
    EXPECT_EQ(both.mnemonic, 7);
    // "ö" takes two bytes but one cell: the underline goes on the "r".
    EXPECT_EQ(CaptionOf("St\xC3\xB6&rung").mnemonic, 3);
    EXPECT_EQ(CaptionOf("Trailing&").mnemonic, -1);
    EXPECT_EQ(Utf8Of(CaptionOf("Trailing&").text), platform::ShowMnemonic("Trailing&").text);
}

TEST(Text, KeepsCharactersThatAreNotAscii)
{
    EXPECT_EQ(CodePoints("Stör").size(), 4u);
    EXPECT_EQ(Utf8Of(CodePoints("Stör ✓ 𝄞")), "Stör ✓ 𝄞");
    EXPECT_EQ(CodePoints("cut \xE2\x9C").back(), U'?');  // a character cut short
}

TEST(Text, WrapsAtSpacesAndLineBreaksAndCutsLongWords)
{
    EXPECT_EQ(Wrapped("Link stop completed.", 40), (std::vector<std::string>{"Link stop completed."}));
    EXPECT_EQ(Wrapped("Link stop completed.", 10), (std::vector<std::string>{"Link stop", "completed."}));
    EXPECT_EQ(Wrapped("One\r\nTwo\nThree", 40), (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(Wrapped("Unbreakable", 4), (std::vector<std::string>{"Unbr", "eaka", "ble"}));
}

TEST(Text, AlignsInItsArea)
{
    EXPECT_EQ(AlignedStart(10, 4, Align::Left), 0);
    EXPECT_EQ(AlignedStart(10, 4, Align::Centre), 3);
    EXPECT_EQ(AlignedStart(10, 4, Align::Right), 6);
    EXPECT_EQ(AlignedStart(3, 4, Align::Right), 0);  // too wide: from the left, cut at the right
}

TEST(Colour, IsTheNearestOfTheTerminalsEight)
{
    EXPECT_EQ(NearestColour(0xFFFF00), COLOR_CYAN);  // values are 0x00BBGGRR
    EXPECT_EQ(NearestColour(0x0000FF), COLOR_RED);
    EXPECT_EQ(NearestColour(0xFFFFFF), COLOR_WHITE);
    EXPECT_EQ(NearestColour(0x000000), COLOR_BLACK);
    EXPECT_EQ(NearestColour(0x7F7FFF), COLOR_RED);
    EXPECT_FALSE(Palette::CaptionVisible(0xFFFFFF, 0xF0F0F0));  // a cleared indicator hides its caption
    EXPECT_TRUE(Palette::CaptionVisible(0x000000, 0xFFFF00));
}

}  // namespace
