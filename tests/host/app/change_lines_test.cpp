// The plain-line view: what an operator would say changed between two screens.
#include <gtest/gtest.h>

#include "hostapp/change_lines.h"

namespace {

using hostapp::ControlLook;
using hostapp::ScreenSnapshot;
using hostapp::WindowLook;
using platform::WindowKind;

// Colours are COLORREF values, with red in the lowest byte: 0x0000FF is red, 0xFFFF00 is green
// plus blue, so cyan, and 0xFFFFFF is white.
ControlLook Indicator(int station, COLORREF fore, COLORREF back)
{
    ControlLook look;
    look.id = 1200 + station;
    look.kind = WindowKind::ContainedControl;
    look.appearance = platform::ControlAppearance{std::to_string(station), {}, fore, back, true};
    return look;
}

ControlLook Label(int id, std::string text)
{
    ControlLook look;
    look.id = id;
    look.kind = WindowKind::Static;
    look.text = std::move(text);
    return look;
}

HWND Handle(int value)
{
    // A made-up handle: only its value is ever compared.
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(value));  // NOLINT(performance-no-int-to-ptr)
}

// Each dialog gets handle 1, so two snapshots made here show the same window at different times,
// not one window closing and another opening.
WindowLook Dialog(std::vector<ControlLook> controls)
{
    WindowLook window;
    window.handle = Handle(1);
    window.caption = "Network test";
    window.controls = std::move(controls);
    return window;
}

// Stations 1 and 2 change to the same look and share one line, station 3 differs and gets its own,
// and station 4 stays white and is left out. The label is reported under a name that goes with its
// id, 1297, not with its text.
TEST(ChangeLines, FoldsStationsByLookAndNamesLabels)
{
    const ScreenSnapshot before{
        Dialog({Label(1297, "Monitoring"), Indicator(1, 0xFFFFFF, 0xFFFFFF), Indicator(2, 0xFFFFFF, 0xFFFFFF),
                Indicator(3, 0xFFFFFF, 0xFFFFFF), Indicator(4, 0xFFFFFF, 0xFFFFFF)})};
    const ScreenSnapshot after{
        Dialog({Label(1297, "Monitoring stopped"), Indicator(1, 0, 0xFFFF00), Indicator(2, 0, 0xFFFF00),
                Indicator(3, 0, 0x0000FF), Indicator(4, 0xFFFFFF, 0xFFFFFF)})};
    EXPECT_EQ(hostapp::DescribeChanges(before, after),
              (std::vector<std::string>{"Monitor status: \"Monitoring stopped\"", "Stations 1-2: cyan",
                                        "Station 3: red"}));
    // A screen compared with itself has no changes to tell.
    EXPECT_TRUE(hostapp::DescribeChanges(after, after).empty());
}

TEST(ChangeLines, ReportsMessageBoxesOpeningAndClosing)
{
    WindowLook box;
    // Differs from the dialog's handle 1, so the box counts as a second window beside it.
    box.handle = Handle(2);
    box.kind = WindowKind::MessageBox;
    box.message = "Start the link forcibly?";
    ControlLook yes;
    yes.kind = WindowKind::PushButton;
    yes.text = "Yes";
    // Copies the kind as well, so both are push buttons; the expected line lists them in the order
    // of the controls.
    ControlLook no = yes;
    no.text = "No";
    box.controls = {yes, no};
    const ScreenSnapshot dialog_only{Dialog({})};
    const ScreenSnapshot with_box{Dialog({}), box};
    EXPECT_EQ(hostapp::DescribeChanges(dialog_only, with_box),
              std::vector<std::string>{"message box: Start the link forcibly? [Yes] [No]"});
    // The same pair the other way round: a box missing from the later screen is reported as
    // closed, without its message.
    EXPECT_EQ(hostapp::DescribeChanges(with_box, dialog_only),
              std::vector<std::string>{"message box closed"});
}

// An empty earlier screen makes everything new, yet only what tells the operator something is
// expected. The caption with id 0, the empty label 1299, the hidden label 1296, the unchecked
// Module 2 and the white station 2 all give no line.
TEST(ChangeLines, TellsWhatADialogShowsWhenItOpens)
{
    ControlLook caption = Label(0, "Network info.");
    ControlLook hidden_status = Label(1296, "");
    hidden_status.visible = false;
    ControlLook module = Label(1282, "Module 1");
    module.kind = WindowKind::RadioButton;
    module.checked = true;
    ControlLook other_module = Label(1283, "Module 2");
    other_module.kind = WindowKind::RadioButton;
    const ScreenSnapshot opened{
        Dialog({caption, Label(1290, "Loop net"), Label(1299, ""), hidden_status, module, other_module,
                Indicator(1, 0, 0xFFFF00), Indicator(2, 0xFFFFFF, 0xFFFFFF)})};
    EXPECT_EQ(hostapp::DescribeChanges({}, opened),
              (std::vector<std::string>{"window \"Network test\" opened", "Network: \"Loop net\"",
                                        "Module 1: selected", "Station 1: cyan"}));
}

}  // namespace
