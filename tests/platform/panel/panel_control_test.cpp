// The panel's properties and its factory, without a window: what each dispatch identifier takes,
// what it refuses, and that a refused call changes nothing.
#include <gtest/gtest.h>

#include <panel/panel_control.h>
#include <panel/registration.h>

#include <cstring>
#include <vector>

namespace platform::panel {
namespace {

Variant Long(LONG value)
{
    return Variant{VT_I4, value, {}};
}

Variant Text(const char* text)
{
    return Variant{VT_BSTR, 0, text};
}

class PanelProperties : public testing::Test {
protected:
    PanelControl panel{nullptr, PanelState{}};
};

TEST_F(PanelProperties, ColoursCaptionBevelAndAlignmentShowInTheAppearance)
{
    panel.SetProperty(DISPID_FORECOLOR, Long(0x000000));
    panel.SetProperty(DISPID_BACKCOLOR, Long(0xFFFF00));
    panel.SetProperty(DISPID_CAPTION, Text("17"));
    panel.SetProperty(kDispidBevel, Long(static_cast<LONG>(Bevel::None)));
    panel.SetProperty(kDispidAlignment, Long(static_cast<LONG>(Alignment::Right)));

    const ControlAppearance look = panel.Appearance();
    EXPECT_EQ(look.caption, "17");
    EXPECT_EQ(look.fore_colour, 0x000000u);
    EXPECT_EQ(look.back_colour, 0xFFFF00u);
    EXPECT_FALSE(look.border);
    EXPECT_EQ(look.font, (ControlFont{"Arial", 9, 400, false, false, false, 0}));

    EXPECT_EQ(panel.GetProperty(DISPID_BACKCOLOR), Long(0xFFFF00));
    EXPECT_EQ(panel.GetProperty(DISPID_CAPTION), Text("17"));
    EXPECT_EQ(panel.GetProperty(kDispidAlignment), Long(2));
    EXPECT_EQ(panel.State().alignment, Alignment::Right);
}

TEST_F(PanelProperties, RefusedCallsThrowAndChangeNothing)
{
    const PanelState before = panel.State();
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

std::vector<std::byte> BytesOf(const char* text)
{
    std::vector<std::byte> bytes(std::strlen(text));
    std::memcpy(bytes.data(), text, bytes.size());
    return bytes;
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

    EXPECT_THROW(MakePanelControl(nullptr, BytesOf("panel:1;caption=5")), ControlError);
}

TEST(PanelRegistration, RegistersUnderItsClassIdAndToleratesASecondCall)
{
    RegisterPanelControl();
    RegisterPanelControl();
    EXPECT_TRUE(IsControlClassRegistered(kClassId));
    EXPECT_TRUE(IsControlClassRegistered("{0ba686b9-f7d3-101a-993e-0000c0ef6f5e}"));
}

}  // namespace
}  // namespace platform::panel
