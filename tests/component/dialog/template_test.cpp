// The dialog template as compiled into the component and as the class library builds it: the
// window, the 107 controls in creation order with their kinds, captions, styles and places, the
// tab order, and the indicators' initialisation records with the looks they give.
#include <panel/panel_state.h>
#include <platform/module.h>
#include <platform/resource_format.h>

#include "dialog_fixture.h"

namespace nettest_test {
namespace {

using platform::WindowKind;

// A row's position in the table is its creation order, which the tests rely on when they compare
// by index. The same row serves for the parsed template and for the window built from it.
struct ControlRow {
    int id;
    WindowKind kind;
    const char* caption;
    DWORD kind_style;  // BS_/SS_/ES_ bits and, for edits, WS_BORDER
    // Starts a new group, which runs until the next control with this flag. The first radio button
    // of each set has it, and the label after a set ends that group, so checking one button clears
    // no button of another set.
    bool group;
    bool tab;
    // Dialog units, not pixels. The last two are width and height, so a right or lower edge has to
    // be computed.
    short x, y, cx, cy;
};

// Limits typing to digits; the border is an ordinary window style that has to be added by hand.
constexpr DWORD kEdit = ES_NUMBER | WS_BORDER;
constexpr WindowKind kGroupBox = WindowKind::GroupBox;
constexpr WindowKind kLabel = WindowKind::Static;
constexpr WindowKind kRadio = WindowKind::RadioButton;
constexpr WindowKind kButton = WindowKind::PushButton;
// Has no style bits of its own, because its window class is a control identifier rather than one
// of the predefined classes.
constexpr WindowKind kIndicator = WindowKind::ContainedControl;

// The first 43 controls; the 64 station indicators follow.
const std::vector<ControlRow> kFixedControls = {
    {1552, kGroupBox, "Link start/stop", BS_GROUPBOX, false, false, 5, 136, 301, 84},
    {1553, kLabel, "1:Operation", SS_LEFT, true, false, 19, 149, 56, 9},
    {1277, kRadio, "Link start", BS_AUTORADIOBUTTON, true, true, 23, 159, 42, 12},
    {1278, kRadio, "Link stop", BS_AUTORADIOBUTTON, false, true, 23, 171, 42, 12},
    {1279, kRadio, "Force link start", BS_AUTORADIOBUTTON, false, true, 23, 183, 67, 12},
    {1554, kLabel, "2:Designate object station", SS_LEFT, true, false, 99, 149, 91, 9},
    {1280, kRadio, "Host", BS_AUTORADIOBUTTON, true, true, 104, 159, 42, 12},
    {1281, kRadio, "Specified station", BS_AUTORADIOBUTTON, false, true, 104, 171, 66, 12},
    {1282, kRadio, "Specified group", BS_AUTORADIOBUTTON, false, true, 104, 183, 66, 12},
    {1283, kRadio, "All stations", BS_AUTORADIOBUTTON, false, true, 104, 195, 55, 12},
    {1288, WindowKind::Edit, "", kEdit, false, true, 171, 171, 15, 13},
    {1289, WindowKind::Edit, "", kEdit, false, true, 171, 184, 15, 13},
    {1556, kLabel, "Station", SS_LEFT, true, false, 188, 173, 26, 9},
    {1555, kLabel, "3:Object module", SS_LEFT, true, false, 220, 149, 56, 9},
    {1284, kRadio, "Module 1", BS_AUTORADIOBUTTON, true, true, 226, 159, 42, 12},
    {1285, kRadio, "Module 2", BS_AUTORADIOBUTTON, false, true, 226, 171, 42, 12},
    {1286, kRadio, "Module 3", BS_AUTORADIOBUTTON, false, true, 226, 183, 42, 12},
    {1287, kRadio, "Module 4", BS_AUTORADIOBUTTON, false, true, 226, 195, 42, 12},
    {1302, kButton, "Execute test", BS_PUSHBUTTON, false, true, 19, 201, 45, 15},
    {1, kButton, "Close", BS_DEFPUSHBUTTON, false, true, 261, 224, 45, 15},
    {1540, kGroupBox, "Network info.", BS_GROUPBOX, false, false, 5, 4, 217, 56},
    {1541, kLabel, "Network", SS_LEFT, true, false, 10, 16, 30, 8},
    {1290, kLabel, "Sample network", SS_LEFT, true, false, 41, 16, 75, 8},
    {1542, kLabel, "Type", SS_LEFT, true, false, 10, 26, 23, 8},
    {1291, kLabel, "Net control station between PLC", SS_LEFT, true, false, 41, 26, 106, 8},
    {1543, kLabel, "Module No.", SS_LEFT, true, false, 10, 36, 40, 8},
    {1292, kLabel, "32767", SS_LEFT, true, false, 54, 36, 46, 8},
    {1544, kLabel, "Network No.", SS_LEFT, true, false, 150, 16, 40, 8},
    {1293, kLabel, "32767", SS_RIGHT, false, false, 195, 16, 21, 8},
    {1545, kLabel, "Group No.", SS_LEFT, true, false, 150, 26, 37, 8},
    {1294, kLabel, "32767", SS_RIGHT, false, false, 195, 26, 21, 8},
    {1546, kLabel, "Station No.", SS_LEFT, true, false, 150, 36, 40, 8},
    {1295, kLabel, "32767", SS_RIGHT, false, false, 195, 36, 21, 8},
    {1296, kLabel, "Remote master station: Normal", SS_LEFT, true, false, 18, 47, 111, 9},
    {1547, kGroupBox, "Monitor status", BS_GROUPBOX, false, false, 228, 4, 78, 26},
    {1297, kLabel, "Monitoring", SS_CENTER, false, false, 234, 17, 67, 9},
    {1548, kGroupBox, "Host status", BS_GROUPBOX, false, false, 228, 33, 78, 26},
    {1299, kLabel, "Linking...", SS_CENTER, false, false, 235, 45, 67, 9},
    {1549, kGroupBox, "Operation status of all stations", BS_GROUPBOX, false, false, 5, 63, 302, 70},
    {1275, kIndicator, "", 0, false, false, 141, 71, 10, 10},
    {1550, kLabel, ": Linking...", SS_LEFT, false, false, 153, 71, 62, 10},
    {1276, kIndicator, "", 0, false, false, 223, 71, 10, 10},
    {1551, kLabel, ": Linking stopped...", SS_LEFT, false, false, 235, 71, 73, 10},
};

std::vector<ControlRow> AllControls()
{
    std::vector<ControlRow> rows = kFixedControls;
    // The stations form four rows of 16, spaced 17 units across and 12 down. Station 18 (i = 17)
    // is in column 1 of row 1, at 39, 96; station 64 (i = 63) is at 277, 120. The casts are needed
    // because narrowing int to short is not allowed inside braces.
    for (int i = 0; i < 64; ++i) {
        rows.push_back({IDC_NETTEST_STATION1 + i, kIndicator, "", 0, false, false,
                        static_cast<short>(22 + 17 * (i % 16)), static_cast<short>(84 + 12 * (i / 16)), 10,
                        10});
    }
    return rows;
}

DWORD ExpectedStyle(const ControlRow& row)
{
    // The styles are compared as whole values, so an extra bit in the template fails as surely as
    // a missing one. "Link stop", for example, expects the child, visible and tab-stop bits with
    // its radio style, but no group bit.
    return WS_CHILD | WS_VISIBLE | row.kind_style | (row.group ? WS_GROUP : 0) | (row.tab ? WS_TABSTOP : 0);
}

DWORD ExpectedExStyle(const ControlRow& row)
{
    return row.kind == kGroupBox ? WS_EX_TRANSPARENT : 0;
}

const platform::Resource& ComponentResource(WORD type)
{
    // The dialog and its initialisation records are stored under the same identifier and differ by
    // resource type alone.
    const platform::Resource* found = ComponentModule()->resources().Find(type, IDD_NETTEST);
    if (found == nullptr) {
        // Throws because GoogleTest's ASSERT macros cannot be used in a function that returns a
        // value. The framework reports the exception as a failure of the calling test.
        throw std::runtime_error("the component holds no resource " + std::to_string(type) + "/181");
    }
    return *found;
}

TEST(DialogTemplate, IsTheNetworkTestWindowInEnglish)
{
    const platform::Resource& resource = ComponentResource(platform::RT_DIALOG);
    // The Windows language identifier for US English.
    EXPECT_EQ(resource.language, 0x0409);
    const platform::DialogTemplate dialog = platform::ParseDialogTemplate(resource.data);
    EXPECT_EQ(dialog.style,
              static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT));
    EXPECT_EQ(dialog.ex_style, 0u);
    EXPECT_EQ(dialog.help_id, 0u);
    EXPECT_EQ(dialog.caption, "Network test");
    // An empty name stands for an absent entry: the dialog has no menu and uses the standard
    // dialog class.
    EXPECT_EQ(dialog.menu, platform::ResourceName{});
    EXPECT_EQ(dialog.window_class, platform::ResourceName{});
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ((std::array<short, 4>{dialog.x, dialog.y, dialog.cx, dialog.cy}),
              (std::array<short, 4>{0, 0, 315, 241}));
    // Stops the test here if there is no font, since the lines below dereference it. DS_SETFONT in
    // the style is what announces the font data.
    ASSERT_TRUE(dialog.font.has_value());
    EXPECT_EQ(dialog.font->typeface, "Arial");
    EXPECT_EQ(dialog.font->point_size, 9);
    EXPECT_EQ(dialog.font->weight, 400);
    EXPECT_FALSE(dialog.font->italic);
    EXPECT_EQ(dialog.font->charset, 1);  // the default character set
}

TEST(DialogTemplate, HoldsTheControlsInCreationOrder)
{
    const platform::DialogTemplate dialog =
        platform::ParseDialogTemplate(ComponentResource(platform::RT_DIALOG).data);
    const std::vector<ControlRow> rows = AllControls();
    // Must be fatal: the loop indexes both lists by the same number, and a shorter template would
    // be read past its end.
    ASSERT_EQ(dialog.controls.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlRow& row = rows[i];
        const platform::DialogControlTemplate& control = dialog.controls[i];
        // Counts from one, whereas the fixed positions used in the window test count from zero.
        SCOPED_TRACE("control " + std::to_string(i + 1) + ", id " + std::to_string(row.id));
        EXPECT_EQ(control.id, static_cast<DWORD>(row.id));
        EXPECT_EQ(control.style, ExpectedStyle(row));
        EXPECT_EQ(control.ex_style, ExpectedExStyle(row));
        EXPECT_EQ((std::array<short, 4>{control.x, control.y, control.cx, control.cy}),
                  (std::array<short, 4>{row.x, row.y, row.cx, row.cy}));
        EXPECT_EQ(control.title.name, row.caption);
        // An indicator names its class by the control's identifier in braces, while the others use
        // a predefined class number and so have no class name to compare.
        if (row.kind == kIndicator) {
            EXPECT_EQ(control.window_class.name, "{0BA686B9-F7D3-101A-993E-0000C0EF6F5E}");
        } else {
            EXPECT_TRUE(control.window_class.predefined.has_value());
        }
    }
}

// One record per indicator, legends first, each the panel's persisted state.
TEST(DialogTemplate, InitialisesEveryIndicatorWithItsPanelState)
{
    const std::vector<platform::ControlInitRecord> records =
        platform::ParseControlInit(ComponentResource(platform::RT_DLGINIT).data);
    // Two legends and 64 stations. The count is checked first so that a missing record is not
    // hidden by a loop that simply runs shorter.
    ASSERT_EQ(records.size(), 66u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const bool legend = i < 2;
        // Records 0 and 1 belong to the two legends. Record 2 is station 1 and record 65 is
        // station 64, hence the offset of 2.
        const int id = legend ? IDC_NETTEST_LEGEND_LINK + static_cast<int>(i)
                              : IDC_NETTEST_STATION1 + static_cast<int>(i) - 2;
        SCOPED_TRACE("record " + std::to_string(i) + ", id " + std::to_string(id));
        EXPECT_EQ(records[i].control_id, id);
        EXPECT_EQ(records[i].message, WM_CONTROL_LOAD_STATE);
        // The length is passed explicitly, so the text does not depend on a terminating zero in
        // the record.
        const std::string text(reinterpret_cast<const char*>(records[i].data.data()), records[i].data.size());
        platform::panel::PanelState expected;
        // Record 2 gives "1" and record 65 gives "64". The legend case is taken first, which also
        // keeps i - 1 from wrapping around at record 0.
        expected.caption = legend ? "" : std::to_string(i - 1);
        // Station numbers start as white on white, so they cannot be seen until the component
        // colours the indicator.
        expected.fore_colour = legend ? 0x000000 : 0xFFFFFF;
        expected.back_colour = i == 0 ? 0xFFFF00 : i == 1 ? 0x0000FF : 0xFFFFFF;
        EXPECT_EQ(platform::panel::ParsePanelState(text), expected);
    }
}

// What the class library built, seen at the first host call: near the end of its own loading
// exchange (the number fields are loaded), before start-up has written anything.
class BuiltDialog : public DialogTest {
protected:
    // Runs a whole dialog before each test body. The bodies then examine copies, because the
    // windows are gone by the time Run returns.
    void SetUp() override
    {
        host.on_call = [this](const std::string&) {
            // Keeps the picture from the first host call. Later calls come while start-up is
            // changing texts and enabled states, and would replace the built state with a modified
            // one.
            if (children_.empty()) {
                window_ = *platform::DescribeWindow(dialog.m_hWnd);
                for (HWND child : window_.children) {
                    // Copied in the order the parent lists its children, which the tests expect to
                    // be the creation order of the table.
                    children_.push_back(*platform::DescribeWindow(child));
                }
            }
        };
        // Start-up is left to succeed, and Escape then closes the dialog so that Run can return.
        Then([](Operator& op) { op.PressKey(Key::Escape); });
        EXPECT_EQ(Run(), IDCANCEL);
    }

    platform::WindowInfo window_;
    std::vector<platform::WindowInfo> children_;
};

TEST_F(BuiltDialog, HasEveryControlWithItsKindCaptionStyleAndPlace)
{
    EXPECT_EQ(window_.kind, WindowKind::Dialog);
    EXPECT_EQ(window_.text, "Network test");
    EXPECT_EQ(window_.font_name, "Arial");
    EXPECT_EQ(window_.font_points, 9);
    const std::vector<ControlRow> rows = AllControls();
    ASSERT_EQ(children_.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlRow& row = rows[i];
        const platform::WindowInfo& control = children_[i];
        SCOPED_TRACE("control " + std::to_string(i + 1) + ", id " + std::to_string(row.id));
        EXPECT_EQ(control.id, row.id);
        EXPECT_EQ(control.kind, row.kind);
        EXPECT_EQ(control.style, ExpectedStyle(row));
        EXPECT_EQ(control.ex_style, ExpectedExStyle(row));
        EXPECT_EQ(control.group_start, row.group);
        EXPECT_EQ(control.tab_stop, row.tab);
        // True even for the number fields and module buttons, because start-up has not yet
        // disabled any of them.
        EXPECT_TRUE(control.enabled);
        // The window reports edges where the table holds sizes: "Execute test" at 19, 201 with
        // size 45 by 15 becomes 19, 201, 64, 216.
        EXPECT_EQ(control.dialog_units, (RECT{row.x, row.y, row.x + row.cx, row.y + row.cy}));
        if (row.kind == WindowKind::Edit) {
            EXPECT_EQ(control.text, "1");  // the exchange has already loaded the fields
        } else if (row.kind != kIndicator) {
            EXPECT_EQ(control.text, row.caption);
        }
    }
    // Positions count from zero, so 19 is the twentieth row of the table. Inserting a control
    // before any of these three rows shifts the numbers used here.
    EXPECT_TRUE(children_[19].is_default);  // "Close"
    // The value beside "Network No.", whose row has SS_RIGHT; position 35 is the monitor status
    // text with SS_CENTER.
    EXPECT_EQ(children_[28].alignment, platform::TextAlignment::Right);
    EXPECT_EQ(children_[35].alignment, platform::TextAlignment::Centre);
}

TEST_F(BuiltDialog, GivesTheIndicatorsTheirInitialLooks)
{
    const platform::ControlFont arial{"Arial", 9, 400, false, false, false, 0};
    for (const platform::WindowInfo& control : children_) {
        if (control.kind != kIndicator) {
            continue;
        }
        SCOPED_TRACE("id " + std::to_string(control.id));
        // Only contained controls are expected to carry these details, and the test must stop
        // before dereferencing missing ones.
        ASSERT_TRUE(control.control.has_value());
        EXPECT_EQ(control.control->font, arial);
        // Separates stations from legends by number alone, so the legend identifiers must stay
        // above the last station's.
        if (control.id <= IDC_NETTEST_STATION64) {
            EXPECT_EQ(control.control->caption, std::to_string(control.id - IDC_NETTEST_STATION1 + 1));
            EXPECT_EQ(control.control->fore_colour, 0xFFFFFFu);
            EXPECT_EQ(control.control->back_colour, 0xFFFFFFu);
        } else {
            EXPECT_EQ(control.control->caption, "");
            EXPECT_EQ(control.control->fore_colour, 0x000000u);
            EXPECT_EQ(control.control->back_colour,
                      control.id == IDC_NETTEST_LEGEND_LINK ? 0xFFFF00u : 0x0000FFu);
        }
    }
}

// Windows moves the focus in creation order, not by identifier. The two number fields, 1288 and
// 1289, therefore come before the module buttons from 1284 on, directly after the targets they
// belong to.
TEST_F(BuiltDialog, TabsThroughTheTabStopsInCreationOrder)
{
    std::vector<int> tab_stops;
    for (const platform::WindowInfo& control : children_) {
        if (control.tab_stop) {
            tab_stops.push_back(control.id);
        }
    }
    EXPECT_THAT(tab_stops, testing::ElementsAre(1277, 1278, 1279, 1280, 1281, 1282, 1283, 1288, 1289, 1284,
                                                1285, 1286, 1287, 1302, 1));
}

}  // namespace
}  // namespace nettest_test
