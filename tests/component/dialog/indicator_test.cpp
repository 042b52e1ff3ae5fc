// The indicator wrapper: its run-time class, its creation through the control's class id, and
// the colour setters, on a CSSPNCtrl and on any window object that stands for an indicator.
#include "indicator/sspn_ctrl.h"

#include <memory>

#include "dialog_fixture.h"

namespace nettest_test {
namespace {

TEST(IndicatorClass, IsADynamicallyCreatableWindowClass)
{
    const CRuntimeClass* record = RUNTIME_CLASS(CSSPNCtrl);
    EXPECT_STREQ(record->m_lpszClassName, "CSSPNCtrl");
    EXPECT_EQ(record->m_pBaseClass, RUNTIME_CLASS(CWnd));
    const std::unique_ptr<CObject> made(record->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), record);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_EQ(static_cast<CSSPNCtrl*>(made.get())->m_hWnd, nullptr);
}

using Indicator = DialogTest;

// Create ignores the class name it is given and makes the registered indicator control.
TEST_F(Indicator, CreatesTheControlAndSetsItsColours)
{
    CSSPNCtrl indicator;
    Then([&](Operator& op) {
        ASSERT_TRUE(indicator.Create("Static", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &dialog, 999));
        ASSERT_NE(platform::ControlOf(indicator.m_hWnd), nullptr);
        indicator.SetForeColor(0x123456);
        indicator.SetBackColor(0x00FF00);
        EXPECT_EQ(op.Indicator(999).fore_colour, 0x123456u);
        EXPECT_EQ(op.Indicator(999).back_colour, 0x00FF00u);
        indicator.DestroyWindow();
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

// The dialog's own window objects for its indicators are plain CWnd objects.
TEST_F(Indicator, TheSettersWorkOnTheWindowObjectOfADialogItem)
{
    Then([&](Operator& op) {
        CWnd* item = dialog.GetDlgItem(IDC_NETTEST_LEGEND_LINK);
        ASSERT_NE(item, nullptr);
        nettest::SetIndicatorForeColor(*item, 0xFFFFFF);
        nettest::SetIndicatorBackColor(*item, 0x000000);
        EXPECT_EQ(op.Indicator(IDC_NETTEST_LEGEND_LINK).fore_colour, 0xFFFFFFu);
        EXPECT_EQ(op.Indicator(IDC_NETTEST_LEGEND_LINK).back_colour, 0x000000u);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

}  // namespace
}  // namespace nettest_test
