// Panels inside a dialog: their records are loaded as the dialog is built, a malformed record
// keeps the dialog from being built, and a property change repaints the panel.
#include <gtest/gtest.h>

#include <panel/registration.h>
#include <platform/dialog.h>
#include <platform/styles.h>
#include <platform/window_view.h>
#include <platform/wnd.h>
#include <testkit/gtest.h>
#include <testkit/session.h>

#include "panel_ids.h"

namespace {

using platform::input::Key;
using testkit::Operator;

// Runs dialogs modally against scripted steps: Then queues what an operator does or sees, and
// Session::Run plays the steps while DoModal holds the dialog open. A script ends by pressing
// Escape, which makes DoModal return IDCANCEL. A dialog that cannot be built returns -1 instead
// and leaves its reason in LastDialogFailure.
class PanelInDialog : public testing::Test {
protected:
    // Done once, before the first test of the suite: the dialogs hold panels, and a panel can be
    // created only when control containment is on and its class is registered.
    static void SetUpTestSuite()
    {
        AfxEnableControlContainer();
        platform::panel::RegisterPanelControl();
    }

    // Members are destroyed in reverse order, so this outlives the session declared after it.
    testkit::GTestFailures failures;
    testkit::Session session;
};

TEST_F(PanelInDialog, LoadsEachPanelFromItsRecord)
{
    CDialog dialog(IDD_PANELS);
    session
        .Then([](Operator& op) {
            const platform::ControlAppearance station = op.Indicator(IDC_STATION_PANEL);
            EXPECT_EQ(station.caption, "7");
            // Weight 700 and italic, unlike the default font, so the values must have come from
            // the record.
            EXPECT_EQ(station.font, (platform::ControlFont{"Arial", 9, 700, true, false, false, 0}));
            EXPECT_EQ(station.fore_colour, 0x000000u);
            // Red, as the low byte of 0x00BBGGRR is the red one.
            EXPECT_EQ(station.back_colour, 0x0000FFu);
            EXPECT_TRUE(station.border);
            EXPECT_EQ(station.bevel, platform::ControlAppearance::Bevel::Raised);
            EXPECT_EQ(station.alignment, platform::ControlAppearance::Alignment::Left);

            const platform::ControlAppearance plain = op.Indicator(IDC_PLAIN_PANEL);  // no record
            EXPECT_EQ(plain.caption, "");
            EXPECT_EQ(plain.back_colour, 0xFFFFFFu);
            EXPECT_EQ(plain.bevel, platform::ControlAppearance::Bevel::Inset);
            EXPECT_EQ(plain.alignment, platform::ControlAppearance::Alignment::Centre);
        })
        .Then([](Operator& op) { op.PressKey(Key::Escape); });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
}

TEST_F(PanelInDialog, AMalformedRecordKeepsTheDialogFromBeingBuilt)
{
    CDialog dialog(IDD_BAD_PANEL);
    // No steps are queued, since there is never a dialog for them to act on.
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), -1);
    // The parser's own message has to come through, so that the dialog's failure names the field
    // at fault.
    EXPECT_NE(platform::LastDialogFailure().find("'align' is missing"), std::string::npos)
        << platform::LastDialogFailure();
}

TEST_F(PanelInDialog, APropertyChangeRepaintsThePanelAndASetThatChangesNothingDoesNot)
{
    CDialog dialog(IDD_PANELS);
    // Lives outside the steps because the second one compares with a count taken in the first.
    // Capturing it by reference is fine, as both steps run inside session.Run below.
    int paints = 0;
    session
        .Then([&](Operator& op) {
            HWND panel = op.Control(IDC_STATION_PANEL);
            paints = platform::PaintCount(panel);
            CWnd::FromHandle(panel)->UpdateWindow();  // nothing to repaint yet
            EXPECT_EQ(platform::PaintCount(panel), paints);

            // The control itself marks its window, whoever sets the property.
            platform::ControlOf(panel)->SetProperty(DISPID_BACKCOLOR, platform::Variant{VT_I4, 0xFFFF00, {}});
            // UpdateWindow paints at once if part of the window is invalid and does nothing
            // otherwise, so the count tells whether the set marked the window.
            CWnd::FromHandle(panel)->UpdateWindow();
            EXPECT_EQ(platform::PaintCount(panel), paints + 1);

            // The value it already shows: nothing to repaint, whoever sets it.
            CWnd::FromHandle(panel)->SetProperty(DISPID_BACKCOLOR, VT_I4, 0xFFFF00);
            platform::ControlOf(panel)->SetProperty(DISPID_BACKCOLOR, platform::Variant{VT_I4, 0xFFFF00, {}});
            CWnd::FromHandle(panel)->UpdateWindow();
            EXPECT_EQ(platform::PaintCount(panel), paints + 1);

            // This time no UpdateWindow follows. The window stays marked when the step ends, and
            // the count taken next lets the following step see exactly one paint made by the loop.
            CWnd::FromHandle(panel)->SetProperty(DISPID_FORECOLOR, VT_I4, 0xFFFFFF);
            paints = platform::PaintCount(panel);
        })
        .Then([&](Operator& op) {  // the loop repainted it when it went idle
            EXPECT_EQ(platform::PaintCount(op.Control(IDC_STATION_PANEL)), paints + 1);
            EXPECT_EQ(op.Indicator(IDC_STATION_PANEL).fore_colour, 0xFFFFFFu);
            EXPECT_EQ(op.Indicator(IDC_STATION_PANEL).back_colour, 0xFFFF00u);
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
}

}  // namespace
