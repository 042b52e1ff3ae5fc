// Contained controls: made through the registry with their persisted state, reached through
// whichever CWnd stands for the window (the site's own object included), repainted after a
// property changes, and created at run time by class id.
#include "windows_test.h"

namespace {

using platform::input::Key;
using testkit::Operator;

class ContainmentTest : public WindowsTest {
protected:
    static TestGauge* GaugeOf(HWND window) { return dynamic_cast<TestGauge*>(platform::ControlOf(window)); }
};

TEST_F(ContainmentTest, TemplateControlsAreMadeByClassIdWithTheirPersistedState)
{
    TestDialog dialog(IDD_GAUGES);
    testkit::Session session;
    session.Then([](Operator& op) {
        const platform::WindowInfo gauge = op.Describe(IDC_GAUGE);
        EXPECT_EQ(gauge.kind, platform::WindowKind::ContainedControl);
        EXPECT_EQ(gauge.class_name, GAUGE_CLASS);
        ASSERT_TRUE(gauge.control);
        EXPECT_EQ(gauge.control->caption, "level=seven");
        ASSERT_NE(GaugeOf(op.Control(IDC_PLAIN_GAUGE)), nullptr);
        EXPECT_EQ(GaugeOf(op.Control(IDC_PLAIN_GAUGE))->state, "");  // its record carries another message
        EXPECT_EQ(platform::ControlOf(op.Control(IDOK)), nullptr);
        op.PressKey(Key::Enter);
    });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDOK);
    EXPECT_TRUE(platform::IsControlClassRegistered("{abcdef01-2222-3333-4444-555555555555}"));
    EXPECT_TRUE(platform::IsControlClassRegistered(GAUGE_CLASS));
}

TEST_F(ContainmentTest, APropertySetThroughTheSitesObjectReachesTheControlAndShowsAtTheNextPaint)
{
    TestDialog dialog(IDD_GAUGES);
    int paints_before = 0;
    testkit::Session session;
    session
        .Then([&](Operator& op) {
            CWnd* gauge = dialog.GetDlgItem(IDC_GAUGE);
            ASSERT_EQ(CWnd::FromHandlePermanent(gauge->m_hWnd), nullptr);
            gauge->SetProperty(DISPID_FORECOLOR, VT_I4, 0x000000);
            gauge->SetProperty(DISPID_BACKCOLOR, VT_I4, 0x0000FF);
            EXPECT_EQ(GaugeOf(gauge->m_hWnd)->back, 0x0000FFu);
            EXPECT_EQ(op.Indicator(IDC_GAUGE).back_colour, 0x0000FFu);

            paints_before = platform::PaintCount(gauge->m_hWnd);
            gauge->UpdateWindow();
            EXPECT_EQ(platform::PaintCount(gauge->m_hWnd), paints_before + 1);
            gauge->UpdateWindow();  // nothing changed since
            EXPECT_EQ(platform::PaintCount(gauge->m_hWnd), paints_before + 1);

            gauge->SetProperty(DISPID_BACKCOLOR, VT_I4, 0x00FFFF00);
            paints_before = platform::PaintCount(gauge->m_hWnd);
            EXPECT_THROW(gauge->SetProperty(DISPID_BACKCOLOR, VT_BSTR, "red"), platform::ControlError);
            dialog.GetDlgItem(IDOK)->SetProperty(DISPID_BACKCOLOR, VT_I4, 0);  // hosts no control: ignored
        })
        .Then([&](Operator& op) {
            EXPECT_EQ(platform::PaintCount(op.Control(IDC_GAUGE)), paints_before + 1);  // painted when idle
            EXPECT_EQ(GaugeOf(op.Control(IDC_GAUGE))->back, 0x00FFFF00u);
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
}

// The object GetDlgItem hands out for a control window is its site's: the same one at every idle
// moment, no temporary object, and still valid (naming no window) right after the window goes.
TEST_F(ContainmentTest, AControlWindowKeepsOneObjectUntilItIsDestroyed)
{
    TestDialog dialog(IDD_GAUGES);
    CWnd* first = nullptr;
    testkit::Session session;
    session
        .Then([&](Operator&) {
            first = dialog.GetDlgItem(IDC_GAUGE);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(CWnd::FromHandle(first->m_hWnd), first);
            EXPECT_EQ(platform::TemporaryObjectCount(), 0);
        })
        .Then([&](Operator&) {
            EXPECT_EQ(dialog.GetDlgItem(IDC_GAUGE), first);  // the loop has been idle since
            EXPECT_NE(dialog.GetDlgItem(IDC_PLAIN_GAUGE), first);
            ASSERT_TRUE(first->DestroyWindow());
            EXPECT_EQ(first->m_hWnd, nullptr);
            EXPECT_EQ(dialog.GetDlgItem(IDC_GAUGE), nullptr);
            first->SetProperty(DISPID_BACKCOLOR, VT_I4, 0);  // names no window: ignored
        })
        .Then([&](Operator& op) {
            EXPECT_EQ(platform::TemporaryObjectCount(), 0);  // released at the idle moment since
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
}

TEST_F(ContainmentTest, CreateControlMakesAControlByClassIdAtRunTime)
{
    TestDialog dialog(IDD_GAUGES);
    CWnd made;
    CWnd refused;
    testkit::Session session;
    session.Then([&](Operator& op) {
        EXPECT_TRUE(
            made.CreateControl(GAUGE_CLASS, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, &dialog, 240));
        EXPECT_EQ(op.Control(240), made.m_hWnd);
        ASSERT_NE(GaugeOf(made.m_hWnd), nullptr);
        EXPECT_EQ(GaugeOf(made.m_hWnd)->state, "");
        EXPECT_FALSE(refused.CreateControl(UNREGISTERED_CLASS, "", WS_CHILD, RECT{}, &dialog, 241));
        EXPECT_FALSE(refused.CreateControl("Gauge", "", WS_CHILD, RECT{}, &dialog, 241));
        EXPECT_EQ(platform::FindChild(dialog.m_hWnd, 241), nullptr);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    EXPECT_EQ(made.m_hWnd, nullptr);  // gone with the dialog
}

TEST_F(ContainmentTest, ARegistrationNeedsAClassIdAndAFactory)
{
    EXPECT_THROW(platform::RegisterControlClass("Gauge", [](HWND, platform::Bytes) { return nullptr; }),
                 platform::ControlError);
    EXPECT_THROW(platform::RegisterControlClass(UNREGISTERED_CLASS, nullptr), platform::ControlError);
    EXPECT_FALSE(platform::IsControlClassRegistered(UNREGISTERED_CLASS));
}

}  // namespace
