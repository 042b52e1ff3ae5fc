// The panel's record text: every well-formed variant reads back as meant, every malformed one is
// refused with a message that names the fault, and what FormatPanelState writes reads back.
#include <gtest/gtest.h>

#include <panel/panel_state.h>

#include <string>

namespace platform::panel {
namespace {

// Checks ParsePanelState and FormatPanelState against fixed texts and against each other. This
// record and LegendState describe the same panel and are the common base: With alters the state
// for good cases, Replace or an added tail alters the text for bad ones, so such a case differs
// from a good record by its own change. FormatPanelState must also write exactly this text, which
// makes its key order and upper-case hex the written form, though the parser accepts more.
constexpr const char* kLegend =
    "panel:1;caption=;font=Arial,9,400,0,0,0,0;fore=000000;back=FFFF00;bevel=inset;align=centre";

// Bevel and alignment are left alone, so matching the legend's inset and centre also relies on
// those being the defaults of PanelState.
PanelState LegendState()
{
    PanelState state;
    state.caption = "";
    state.font = ControlFont{"Arial", 9, 400, false, false, false, 0};
    state.fore_colour = 0x000000;
    state.back_colour = 0xFFFF00;
    return state;
}

// The expected value is a whole state, so a case also fails when a field it did not mean to change
// comes out different.
struct GoodCase {
    friend void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* text;
    PanelState expected;
};

// Each call starts from a new legend state, so cases cannot affect one another. The parameter is a
// plain function pointer: a lambda without captures converts to it, one with captures would not
// compile.
PanelState With(void (*change)(PanelState&))
{
    PanelState state = LegendState();
    change(state);
    return state;
}

class ParseGoodState : public testing::TestWithParam<GoodCase> {};

TEST_P(ParseGoodState, ReadsEveryField)
{
    EXPECT_EQ(ParsePanelState(GetParam().text), GetParam().expected) << GetParam().text;
}

// The variants cover what the parser tolerates: keys in another order, lower-case hex, and a
// caption holding '=' and a space. A pair is split at its first '=', so "caption=a=b c" gives the
// key caption and the value "a=b c".
INSTANTIATE_TEST_SUITE_P(
    Variants, ParseGoodState,
    testing::Values(
        GoodCase{"Legend", kLegend, LegendState()},
        GoodCase{"KeysInAnyOrder",
                 "panel:1;align=centre;bevel=inset;back=FFFF00;fore=000000;font=Arial,9,400,0,0,0,0;caption=",
                 LegendState()},
        GoodCase{
            "CaptionWithEqualsAndSpace",
            "panel:1;caption=a=b c;font=Arial,9,400,0,0,0,0;fore=000000;back=ffff00;bevel=inset;align=centre",
            With([](PanelState& s) { s.caption = "a=b c"; })},
        GoodCase{"EveryFieldChanged",
                 "panel:1;caption=64;font=Courier New,72,1000,1,1,1,255;fore=0000FF;back=FFFFFF;bevel=none;"
                 "align=left",
                 With([](PanelState& s) {
                     s.caption = "64";
                     // The upper limits: 72 points, weight 1000 and charset 255. The bad cases
                     // below go one further with 73, 1001 and 256.
                     s.font = ControlFont{"Courier New", 72, 1000, true, true, true, 255};
                     // The six digits are read as one number in 0x00BBGGRR order, so "0000FF" is
                     // red and not blue.
                     s.fore_colour = 0x0000FF;
                     s.back_colour = 0xFFFFFF;
                     s.bevel = Bevel::None;
                     s.alignment = Alignment::Left;
                 })},
        GoodCase{"SmallestFontRaisedRight",
                 "panel:1;caption=;font=A,1,0,0,0,0,0;fore=000000;back=FFFF00;bevel=raised;align=right",
                 With([](PanelState& s) {
                     // The lower limits: 1 point, as 0 is refused, while weight and charset may be
                     // 0.
                     s.font = ControlFont{"A", 1, 0, false, false, false, 0};
                     s.bevel = Bevel::Raised;
                     s.alignment = Alignment::Right;
                 })}),
    [](const testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.name); });

// The text is a std::string because one case ends in a NUL, which a const char* would lose.
struct BadCase {
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::string text;
    const char* fault;  // a part of the message
};

// Changes the first match only, and the text sought must occur: otherwise find gives npos and
// replace throws std::out_of_range before any test runs. The patterns carry their neighbours for
// that reason. In "400,0,0,0,0;" the pattern "0,0,0,0;" matches the four last fields, but without
// its ';' the match would start at the last 0 of 400.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

class ParseBadState : public testing::TestWithParam<BadCase> {};

TEST_P(ParseBadState, IsRefusedNamingTheFault)
{
    try {
        ParsePanelState(GetParam().text);
        // Reached only when nothing was thrown. An exception other than ControlError is not caught
        // here and fails the test through googletest.
        ADD_FAILURE() << "accepted: " << GetParam().text;
    } catch (const ControlError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().fault), std::string::npos)
            << "message: " << error.what();
    }
}

// A std::string, so that cases can append to it with +, which a char pointer and a literal do not
// allow.
const std::string kGood = kLegend;

// Some rows need care. "panel:10" shows that the version is compared whole and not by its first
// digit. "caption=a;b" is split at the ';', which leaves 'b' as a pair of its own. The trailing
// NUL is built with std::string(1, '\0') because appending the literal "\0" would add nothing.
// Twenty nines do not fit in 64 bits, so overflow must be refused and not wrapped into the range.
INSTANTIATE_TEST_SUITE_P(
    Faults, ParseBadState,
    testing::Values(
        BadCase{"Empty", "", "begin with 'panel:1'"},
        BadCase{"NoHeader", "caption=1", "begin with 'panel:1'"},
        BadCase{"Version2", Replace(kGood, "panel:1", "panel:2"), "version '2'"},
        BadCase{"Version10", Replace(kGood, "panel:1", "panel:10"), "version '10'"},
        BadCase{"HeaderAlone", "panel:1", "'caption' is missing"},
        BadCase{"AlignMissing", Replace(kGood, ";align=centre", ""), "'align' is missing"},
        BadCase{"BevelTwice", kGood + ";bevel=none", "'bevel' given twice"},
        BadCase{"UnknownKey", kGood + ";colour=000000", "unknown key 'colour'"},
        BadCase{"TrailingSemicolon", kGood + ";", "stray ';'"},
        BadCase{"EmptyPair", Replace(kGood, ";font", ";;font"), "stray ';'"},
        BadCase{"AlignWithTrailingNul", kGood + std::string(1, '\0'), "not 'centre\\x00'"},
        BadCase{"AlignWithTrailingCharacter", kGood + "x", "align must be"},
        BadCase{"PairWithoutEquals", Replace(kGood, "caption=", "caption=a;b"), "'b' has no '='"},
        BadCase{"PointsZero", Replace(kGood, "Arial,9,", "Arial,0,"), "points must be a number from 1 to 72"},
        BadCase{"Points73", Replace(kGood, "Arial,9,", "Arial,73,"), "points"},
        BadCase{"PointsWithPlusSign", Replace(kGood, "Arial,9,", "Arial,+9,"), "points"},
        BadCase{"PointsEmpty", Replace(kGood, "Arial,9,", "Arial,,"), "points"},
        BadCase{"PointsOverflow", Replace(kGood, "Arial,9,", "Arial,99999999999999999999,"), "points"},
        BadCase{"Weight1001", Replace(kGood, ",400,", ",1001,"), "weight"},
        BadCase{"Italic2", Replace(kGood, "0,0,0,0;", "2,0,0,0;"), "italic must be 0 or 1"},
        BadCase{"Charset256", Replace(kGood, "0,0,0,0;", "0,0,0,256;"), "charset"},
        BadCase{"FontTooFewFields", Replace(kGood, "0,0,0,0;", "0,0,0;"), "font must be name,points"},
        BadCase{"FontTooManyFields", Replace(kGood, "0,0,0,0;", "0,0,0,0,0;"), "font must be name,points"},
        BadCase{"FontNameEmpty", Replace(kGood, "Arial,", ","), "font name is empty"},
        BadCase{"ForeFiveDigits", Replace(kGood, "fore=000000", "fore=00000"), "fore must be six hex digits"},
        BadCase{"ForeSevenDigits", Replace(kGood, "fore=000000", "fore=0000000"),
                "fore must be six hex digits"},
        BadCase{"BackNotHex", Replace(kGood, "back=FFFF00", "back=FFFF0G"), "back must be six hex digits"},
        BadCase{"BackWithMinusSign", Replace(kGood, "back=FFFF00", "back=-FFFF0"),
                "back must be six hex digits"},
        BadCase{"UnknownBevel", Replace(kGood, "inset", "sunken"), "bevel must be none, raised or inset"},
        BadCase{"UnknownAlignment", Replace(kGood, "centre", "center"),
                "align must be left, centre or right"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(FormatPanelState, WritesTheRecordText)
{
    EXPECT_EQ(FormatPanelState(LegendState()), kLegend);

    PanelState station;
    station.caption = "12";
    station.font = ControlFont{"Arial", 9, 400, false, true, false, 128};
    station.fore_colour = RGB(0xFF, 0, 0);  // red is 0x000000FF
    // RGB puts red in the low byte, which makes this 0x00563412, written as "563412".
    station.back_colour = RGB(0x12, 0x34, 0x56);
    station.bevel = Bevel::Raised;
    station.alignment = Alignment::Right;
    const std::string text = FormatPanelState(station);
    EXPECT_EQ(
        text,
        "panel:1;caption=12;font=Arial,9,400,0,1,0,128;fore=0000FF;back=563412;bevel=raised;align=right");
    // The text compared above could be wrong in the same way twice; reading it back shows that no
    // field is lost.
    EXPECT_EQ(ParsePanelState(text), station);
}

TEST(FormatPanelState, RefusesWhatTheFormatCannotHold)
{
    // Makes one change to a state that is otherwise written without complaint, so the exception
    // can only come from that change.
    const auto refused = [](void (*change)(PanelState&)) {
        PanelState state = LegendState();
        change(state);
        EXPECT_THROW(FormatPanelState(state), ControlError);
    };
    // Written as it is, the ';' would end the pair early and 'b' would be read as another one. The
    // ',' in the font name below would likewise add a field to the font.
    refused([](PanelState& s) { s.caption = "a;b"; });
    refused([](PanelState& s) { s.font.name = "A,B"; });
    refused([](PanelState& s) { s.font.name.clear(); });
    refused([](PanelState& s) { s.font.points = 0; });
    refused([](PanelState& s) { s.font.charset = 256; });
    // Needs more than the six hex digits a colour has.
    refused([](PanelState& s) { s.back_colour = 0x01000000; });
    // The cast gives a value that has no enumerator, and so no word to write for it.
    refused([](PanelState& s) { s.bevel = static_cast<Bevel>(3); });
}

}  // namespace
}  // namespace platform::panel
