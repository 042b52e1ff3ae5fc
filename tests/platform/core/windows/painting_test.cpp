// Painting at the loop's idle moment: a marked window is painted once, and only while it and all
// its ancestors show; a window that shows again is painted then.
#include "windows_test.h"

namespace {

using platform::input::Key;
using testkit::Operator;

class PaintingTest : public WindowsTest {
protected:
    // Marks both gauges by changing their colour.
    static void Recolour(CDialog& dialog, COLORREF colour)
    {
        dialog.GetDlgItem(IDC_GAUGE)->SetProperty(DISPID_BACKCOLOR, VT_I4, static_cast<LONG>(colour));
        dialog.GetDlgItem(IDC_PLAIN_GAUGE)->SetProperty(DISPID_BACKCOLOR, VT_I4, static_cast<LONG>(colour));
    }
    static int Paints(CDialog& dialog, int id) { return platform::PaintCount(dialog.GetDlgItem(id)->m_hWnd); }
};

TEST_F(PaintingTest, AMarkedWindowIsPaintedOnlyWhileItAndItsParentShow)
{
    struct Case {
        const char* name;
        bool hide_dialog;
        bool hide_gauge;
        int gauge_paints;        // at the idle moment after the change
        int plain_gauge_paints;  // its sibling, marked in the same round
    };
    const Case cases[] = {
        {"both shown", false, false, 1, 1},
        {"the first of two siblings hidden", false, true, 0, 1},
        {"their dialog hidden", true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDialog dialog(IDD_GAUGES);
        int gauge_before = 0;
        int plain_before = 0;
        testkit::Session session;
        session
            .Then([&](Operator&) {
                gauge_before = Paints(dialog, IDC_GAUGE);
                plain_before = Paints(dialog, IDC_PLAIN_GAUGE);
                if (c.hide_gauge) dialog.GetDlgItem(IDC_GAUGE)->ShowWindow(SW_HIDE);
                Recolour(dialog, 0x0000FF);
                if (c.hide_dialog) dialog.ShowWindow(SW_HIDE);
            })
            .Then([&](Operator&) {
                EXPECT_EQ(Paints(dialog, IDC_GAUGE) - gauge_before, c.gauge_paints);
                EXPECT_EQ(Paints(dialog, IDC_PLAIN_GAUGE) - plain_before, c.plain_gauge_paints);
                // Shown again, everything that shows is painted once more.
                dialog.ShowWindow(SW_SHOW);
                dialog.GetDlgItem(IDC_GAUGE)->ShowWindow(SW_SHOW);
                gauge_before = Paints(dialog, IDC_GAUGE);
                plain_before = Paints(dialog, IDC_PLAIN_GAUGE);
            })
            .Then([&](Operator& op) {
                const bool gauge_was_out = c.hide_dialog || c.hide_gauge;
                EXPECT_EQ(Paints(dialog, IDC_GAUGE) - gauge_before, gauge_was_out ? 1 : 0);
                EXPECT_EQ(Paints(dialog, IDC_PLAIN_GAUGE) - plain_before, c.hide_dialog ? 1 : 0);
                op.PressKey(Key::Escape);
            });
        EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    }
}

}  // namespace
