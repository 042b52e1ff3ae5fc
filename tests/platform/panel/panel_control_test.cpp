// The panel's properties and its factory, without a window: what each dispatch identifier takes,
// what it refuses, and that a refused call changes nothing.
#include <gtest/gtest.h>

#include <panel/panel_control.h>
#include <panel/registration.h>

#include <cstring>
#include <string>
#include <vector>

namespace platform::panel {
namespace {

// Drives a PanelControl straight through SetProperty and GetProperty, with a null window, and
// compares the ControlAppearance and PanelState that come out. Long and Text wrap values as the
// Variants the calls take, and BytesOf turns record text into the bytes that MakePanelControl
// reads. The bevel and alignment suites reach each look by two routes, by dispatch identifier and
// by a record written with FormatPanelState, and expect the same answer from both. No panel is
// shared between tests, so each case starts from the default state.
Variant Long(LONG value)
{
    return Variant{VT_I4, value, {}};
}

// The counterpart of Long: the number is 0 here as the text is empty there, because EXPECT_EQ
// compares whole Variants and not just the member in use.
Variant Text(const char* text)
{
    return Variant{VT_BSTR, 0, text};
}

// Copies exactly text.size() characters, so no terminating NUL gets into the record.
// ParsePanelState takes a trailing NUL as part of the last value and refuses it.
std::vector<std::byte> BytesOf(const std::string& text)
{
    std::vector<std::byte> bytes(text.size());
    std::memcpy(bytes.data(), text.data(), bytes.size());
    return bytes;
}

class PanelProperties : public testing::Test {
protected:
    // Built anew for every TEST_F, since googletest makes a fresh fixture object per test. With a
    // null window a property change has nothing to repaint, and must still take effect.
    PanelControl panel{nullptr, PanelState{}};
};

TEST_F(PanelProperties, ColoursCaptionBevelAndAlignmentShowInTheAppearance)
{
    panel.SetProperty(DISPID_FORECOLOR, Long(0x000000));
    // Colours are 0x00BBGGRR, so this is cyan: blue FF, green FF, red 00. A mix-up of red and blue
    // would show up as yellow, 0x00FFFF.
    panel.SetProperty(DISPID_BACKCOLOR, Long(0xFFFF00));
    panel.SetProperty(DISPID_CAPTION, Text("17"));
    panel.SetProperty(kDispidBevel, Long(static_cast<LONG>(Bevel::None)));
    panel.SetProperty(kDispidAlignment, Long(static_cast<LONG>(Alignment::Right)));

    const ControlAppearance look = panel.Appearance();
    EXPECT_EQ(look.caption, "17");
    EXPECT_EQ(look.fore_colour, 0x000000u);
    EXPECT_EQ(look.back_colour, 0xFFFF00u);
    // No call sets the border; it has to follow from the bevel None.
    EXPECT_FALSE(look.border);
    EXPECT_EQ(look.bevel, ControlAppearance::Bevel::None);
    EXPECT_EQ(look.alignment, ControlAppearance::Alignment::Right);
    EXPECT_EQ(look.font, (ControlFont{"Arial", 9, 400, false, false, false, 0}));

    EXPECT_EQ(panel.GetProperty(DISPID_BACKCOLOR), Long(0xFFFF00));
    EXPECT_EQ(panel.GetProperty(DISPID_CAPTION), Text("17"));
    // The plain 2 pins the number that Right has for callers. The cast used to set it would go
    // along with a renumbered enum, this line would not.
    EXPECT_EQ(panel.GetProperty(kDispidAlignment), Long(2));
    EXPECT_EQ(panel.State().alignment, Alignment::Right);
}

using ShownBevel = ControlAppearance::Bevel;
using ShownAlignment = ControlAppearance::Alignment;

// One row per bevel: the value the property takes, and the look expected from it. Bevel and
// ShownBevel are separate enums, so the mapping between them is what the row states.
struct BevelCase {
    // googletest finds this friend by argument lookup and prints the name in a failure, where it
    // would otherwise dump the bytes of the struct.
    friend void PrintTo(const BevelCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    Bevel bevel;
    ShownBevel shown;
    bool border;
};

class PanelBevel : public testing::TestWithParam<BevelCase> {};

TEST_P(PanelBevel, ShowsInTheAppearanceWithTheBorderInStep)
{
    const BevelCase& bevel = GetParam();
    PanelControl panel{nullptr, PanelState{}};
    // From a different bevel, so that the call has to change what the appearance says.
    const Bevel other = bevel.bevel == Bevel::Raised ? Bevel::None : Bevel::Raised;
    // Raised goes by way of None; None and Inset go by way of Raised. Inset needs the detour most,
    // as a new panel is inset already and a call that did nothing would pass.
    panel.SetProperty(kDispidBevel, Long(static_cast<LONG>(other)));
    panel.SetProperty(kDispidBevel, Long(static_cast<LONG>(bevel.bevel)));

    const ControlAppearance look = panel.Appearance();
    EXPECT_EQ(look.bevel, bevel.shown);
    EXPECT_EQ(look.border, bevel.border);
    EXPECT_EQ(look.ShownBevel(), bevel.shown);
    EXPECT_EQ(look.alignment, ShownAlignment::Centre);  // the bevel leaves the caption where it was

    // The same look from a record that says it.
    PanelState state;
    state.bevel = bevel.bevel;
    // The state is written as text and parsed again, so this fails if either the writer or the
    // reader loses the bevel.
    EXPECT_EQ(MakePanelControl(nullptr, BytesOf(FormatPanelState(state)))->Appearance().bevel, bevel.shown);
}

// The last argument turns the case name into the end of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Bevels, PanelBevel,
                         testing::Values(BevelCase{"None", Bevel::None, ShownBevel::None, false},
                                         BevelCase{"Raised", Bevel::Raised, ShownBevel::Raised, true},
                                         BevelCase{"Inset", Bevel::Inset, ShownBevel::Inset, true}),
                         [](const testing::TestParamInfo<BevelCase>& info) { return info.param.name; });

struct AlignmentCase {
    friend void PrintTo(const AlignmentCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    Alignment alignment;
    ShownAlignment shown;
};

class PanelAlignment : public testing::TestWithParam<AlignmentCase> {};

TEST_P(PanelAlignment, ShowsInTheAppearance)
{
    const AlignmentCase& alignment = GetParam();
    PanelControl panel{nullptr, PanelState{}};
    // Left goes by way of Right, the other two by way of Left. Centre is the default, so it too
    // has to be left and set again to prove anything.
    const Alignment other = alignment.alignment == Alignment::Left ? Alignment::Right : Alignment::Left;
    panel.SetProperty(kDispidAlignment, Long(static_cast<LONG>(other)));
    panel.SetProperty(kDispidAlignment, Long(static_cast<LONG>(alignment.alignment)));

    const ControlAppearance look = panel.Appearance();
    EXPECT_EQ(look.alignment, alignment.shown);
    EXPECT_EQ(look.bevel, ShownBevel::Inset);  // the alignment leaves the edge as it was
    EXPECT_TRUE(look.border);

    PanelState state;
    state.alignment = alignment.alignment;
    EXPECT_EQ(MakePanelControl(nullptr, BytesOf(FormatPanelState(state)))->Appearance().alignment,
              alignment.shown);
}

INSTANTIATE_TEST_SUITE_P(Alignments, PanelAlignment,
                         testing::Values(AlignmentCase{"Left", Alignment::Left, ShownAlignment::Left},
                                         AlignmentCase{"Centre", Alignment::Centre, ShownAlignment::Centre},
                                         AlignmentCase{"Right", Alignment::Right, ShownAlignment::Right}),
                         [](const testing::TestParamInfo<AlignmentCase>& info) { return info.param.name; });

TEST(PanelDefaults, ADefaultPanelIsInsetWithItsCaptionCentred)
{
    // Empty bytes mean that there is no record, which gives the defaults. A record that is there
    // but lacks a field is refused instead.
    const ControlAppearance look = MakePanelControl(nullptr, {})->Appearance();
    EXPECT_EQ(look.bevel, ShownBevel::Inset);
    EXPECT_TRUE(look.border);
    EXPECT_EQ(look.alignment, ShownAlignment::Centre);
}

// The first two members are what the appearance is given, the third is what ShownBevel() must
// answer.
struct ShownBevelCase {
    bool border;
    ShownBevel bevel;
    ShownBevel shown;
};

// A control that knows only the border (as controls did before the bevel was described) keeps
// its look: an inset edge with a border, none without.
TEST(ControlAppearanceEdge, TheBorderDecidesWhetherTheBevelShows)
{
    // All six pairs of border and bevel. With a border the bevel comes through unchanged; without
    // one each bevel shows as None, so {false, Raised} gives None.
    const ShownBevelCase cases[] = {
        {true, ShownBevel::Inset, ShownBevel::Inset},  {true, ShownBevel::Raised, ShownBevel::Raised},
        {true, ShownBevel::None, ShownBevel::None},    {false, ShownBevel::Inset, ShownBevel::None},
        {false, ShownBevel::Raised, ShownBevel::None}, {false, ShownBevel::None, ShownBevel::None},
    };
    for (const ShownBevelCase& edge : cases) {
        ControlAppearance look;
        look.border = edge.border;
        look.bevel = edge.bevel;
        EXPECT_EQ(look.ShownBevel(), edge.shown)
            << "border " << edge.border << ", bevel " << static_cast<int>(edge.bevel);
    }
    // Nothing is set here, so by the table above an Inset answer needs both defaults: a border
    // that starts true and a bevel that starts as Inset.
    const ControlAppearance untouched;
    EXPECT_EQ(untouched.ShownBevel(), ShownBevel::Inset);
    EXPECT_EQ(untouched.alignment, ShownAlignment::Centre);
}

TEST_F(PanelProperties, RefusedCallsThrowAndChangeNothing)
{
    // A copy, not a reference: a reference would follow the panel, and the comparison after the
    // loop would compare the state with itself.
    const PanelState before = panel.State();
    // Three kinds of refusal: a wrong variant type, a value out of range and an identifier the
    // panel does not have. 0x01000000 is one above the largest colour, 0x00FFFFFF, and -1 has all
    // bits set, so its top byte is not zero either. Bevel 3 and alignment -1 match no enumerator.
    const struct {
        DISPID id;
        Variant value;
    } refused[] = {
        {DISPID_BACKCOLOR, Variant{VT_I2, 0xFF, {}}},  // a colour takes VT_I4
        {DISPID_FORECOLOR, Text("red")},
        {DISPID_BACKCOLOR, Long(0x01000000)},  // not a 0x00BBGGRR value
        {DISPID_FORECOLOR, Long(-1)},
        {DISPID_CAPTION, Long(5)},  // a caption takes VT_BSTR
        {kDispidBevel, Long(3)},
        {kDispidAlignment, Long(-1)},
        {DISPID_FONT, Text("Arial")},  // not a property of the panel
        {12345, Long(0)},
    };
    for (const auto& call : refused) {
        EXPECT_THROW(panel.SetProperty(call.id, call.value), ControlError) << "property " << call.id;
    }
    EXPECT_EQ(panel.State(), before);
    EXPECT_THROW(panel.GetProperty(12345), ControlError);
}

TEST(PanelFactory, BuildsFromTheRecordOrAsADefaultPanel)
{
    const auto record = BytesOf(
        "panel:1;caption=5;font=Arial,9,400,0,0,0,0;fore=FFFFFF;back=FFFFFF;bevel=inset;align=centre");
    const auto station = MakePanelControl(nullptr, record);
    EXPECT_EQ(station->Appearance().caption, "5");
    EXPECT_EQ(station->Appearance().fore_colour, 0xFFFFFFu);

    const auto plain = MakePanelControl(nullptr, {});
    EXPECT_EQ(plain->Appearance().caption, "");
    EXPECT_EQ(plain->GetProperty(DISPID_BACKCOLOR), Long(0xFFFFFF));

    // The header is right and the caption is there, but the other fields are not. Defaults stand
    // in for a whole record, never for a part of one.
    EXPECT_THROW(MakePanelControl(nullptr, BytesOf("panel:1;caption=5")), ControlError);
}

TEST(PanelRegistration, RegistersUnderItsClassIdAndToleratesASecondCall)
{
    RegisterPanelControl();
    RegisterPanelControl();
    EXPECT_TRUE(IsControlClassRegistered(kClassId));
    // The id is written out as well, so that a change to kClassId is noticed; the check above
    // would simply follow it.
    EXPECT_TRUE(IsControlClassRegistered("{0ba686b9-f7d3-101a-993e-0000c0ef6f5e}"));
}

}  // namespace
}  // namespace platform::panel
