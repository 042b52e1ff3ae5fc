// Where a window's life and the keyboard focus meet: the order in which a dialog and its controls
// hear of their end, the focus of a control that is disabled, and the focus of a dialog whose
// OnInitDialog says it placed the focus itself.
#include "windows_test.h"

namespace {

using platform::input::Key;
using testing::ElementsAre;
using testkit::Operator;

using Log = std::vector<std::string>;

// A control's object that notes its WM_DESTROY and its PostNcDestroy.
class NotingControl : public CWnd {
public:
    NotingControl(Log& log, std::string name) : log_(log), name_(std::move(name)) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DESTROY) log_.push_back("destroy " + name_);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override { log_.push_back("gone " + name_); }

private:
    Log& log_;
    std::string name_;
};

// The dialog notes whether its controls still exist when it hears of its end.
class NotingDialog : public TestDialog {
public:
    explicit NotingDialog(Log& log) : log_(log) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DESTROY) {
            const bool children = platform::IsWindow(platform::FindChild(m_hWnd, IDC_A)) &&
                                  platform::IsWindow(platform::FindChild(m_hWnd, IDC_B));
            log_.push_back(children ? "destroy dialog, its controls there" : "destroy dialog, controls gone");
        }
        return TestDialog::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override { log_.push_back("gone dialog"); }

private:
    Log& log_;
};

class WindowLifetimeTest : public WindowsTest {};

TEST_F(WindowLifetimeTest, ADialogHearsOfItsEndBeforeItsControlsAndGoesAfterThem)
{
    Log log;
    NotingDialog dialog(log);
    NotingControl a(log, "A");
    NotingControl b(log, "B");
    dialog.on_init = [&](TestDialog& d) {
        a.Attach(Control(d, IDC_A));
        b.Attach(Control(d, IDC_B));
        return TRUE;
    };
    testkit::Session session;
    session.Then([](Operator& op) { op.PressKey(Key::Escape); });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    EXPECT_THAT(log, ElementsAre("destroy dialog, its controls there", "destroy A", "destroy B", "gone A",
                                 "gone B", "gone dialog"));
}

TEST_F(WindowLifetimeTest, DisablingTheFocusedControlLeavesNoFocusAndTabStartsAgain)
{
    TestDialog dialog;
    testkit::Session session;
    session.Then([](Operator& op) { op.Click(IDC_ASK); })
        .Then([&](Operator& op) {
            EXPECT_EQ(op.FocusId(), IDC_ASK);
            dialog.GetDlgItem(IDC_ASK)->EnableWindow(FALSE);
            EXPECT_EQ(platform::FocusWindow(), nullptr);
            op.PressKey(Key::Tab);
        })
        .Then([](Operator& op) {
            EXPECT_EQ(op.FocusId(), IDC_A);
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
}

// FALSE from OnInitDialog says the program placed the focus; when it did not, the focus is not
// left on the owner's control (the owner is disabled) but on the dialog itself, which then takes
// the keys.
TEST_F(WindowLifetimeTest, OnInitDialogAnsweringFalseLeavesTheFocusInTheDialog)
{
    TestDialog owner;
    TestDialog inner(IDD_PLAIN, &owner);
    inner.on_init = [](TestDialog&) { return FALSE; };
    owner.on_click = [&](TestDialog&, int) { inner.DoModal(); };
    testkit::Session session;
    session.Then([](Operator& op) { op.Click(IDC_ASK); })
        .Then([&](Operator& op) {
            EXPECT_EQ(platform::FocusWindow(), inner.m_hWnd);
            op.PressKey(Key::Tab);
        })
        .Then([](Operator& op) {
            EXPECT_EQ(op.FocusId(), IDC_NAME);
            op.PressKey(Key::Escape);
        })
        .Then([](Operator& op) {
            EXPECT_EQ(op.FocusId(), IDC_ASK);  // given back to the owner's control
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return owner.DoModal(); }), IDCANCEL);
}

}  // namespace
