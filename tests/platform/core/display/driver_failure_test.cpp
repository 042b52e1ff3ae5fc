// A driver that fails to show a new window: the exception goes on to the caller, and neither the
// window that failed nor the dialog or message box it belonged to is left behind.
#include <platform/driver.h>

#include <stdexcept>

#include "windows_test.h"

namespace {

using platform::WindowKind;

// Throws when it is told of a window of one kind (within a parent of another kind, if given).
class FailingDriver : public platform::Driver {
public:
    FailingDriver(WindowKind kind, std::optional<WindowKind> parent_kind)
        : kind_(kind), parent_kind_(parent_kind)
    {
    }
    void WaitForInput(std::optional<platform::Milliseconds>) override
    {
        ADD_FAILURE() << "nothing should wait";
    }
    void WindowCreated(HWND window) override
    {
        const platform::WindowInfo info = platform::DescribeWindow(window).value();
        if (info.kind != kind_) return;
        if (parent_kind_ && platform::DescribeWindow(info.parent).value().kind != *parent_kind_) return;
        throw std::runtime_error("the toolkit could not show the window");
    }

private:
    WindowKind kind_;
    std::optional<WindowKind> parent_kind_;
};

struct FailureCase {
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    WindowKind kind;
    std::optional<WindowKind> parent_kind;
    bool message_box;  // what is opened: a message box, or else a dialog
};

class DriverFailureTest : public WindowsTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(DriverFailureTest, AWindowTheDriverCannotShowLeavesNothingBehind)
{
    const FailureCase& c = GetParam();
    FailingDriver driver(c.kind, c.parent_kind);
    const platform::ScopedDriver installed(driver);
    TestDialog dialog;
    if (c.message_box) {
        EXPECT_THROW(AfxMessageBox("Not shown", MB_YESNO), std::runtime_error);
    } else {
        EXPECT_THROW(dialog.DoModal(), std::runtime_error);
        EXPECT_EQ(dialog.m_hWnd, nullptr);
    }
    EXPECT_EQ(platform::FocusWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverFailureTest,
    testing::Values(FailureCase{"DialogFrame", WindowKind::Dialog, std::nullopt, false},
                    FailureCase{"DialogControl", WindowKind::PushButton, WindowKind::Dialog, false},
                    FailureCase{"MessageBoxFrame", WindowKind::MessageBox, std::nullopt, true},
                    FailureCase{"MessageBoxButton", WindowKind::PushButton, WindowKind::MessageBox, true}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

}  // namespace
