// Building a dialog from its template: each control's kind and the flags its style gives, pixels
// from dialog units through the font's base units, the dialog centred on its owner, and every
// reason for which the window cannot be built (DoModal then answers -1 and leaves nothing).
#include <platform/driver.h>

#include <optional>

#include "windows_test.h"

namespace {

using platform::WindowInfo;
using platform::WindowKind;
using platform::input::Key;
using testing::HasSubstr;
using testkit::Operator;

class DialogBuildTest : public WindowsTest {};

struct ControlCase {
    int id;
    WindowKind kind;
    platform::TextAlignment alignment;
    bool group_start;
    bool tab_stop;
    bool is_default;
    bool digits_only;
};

TEST_F(DialogBuildTest, EveryControlGetsTheKindAndFlagsOfItsClassAndStyle)
{
    using enum platform::TextAlignment;
    const std::vector<ControlCase> cases = {
        {IDC_LABEL, WindowKind::Static, Left, true, false, false, false},
        {IDC_OTHER_LABEL, WindowKind::Static, Right, true, false, false, false},
        {IDC_A, WindowKind::RadioButton, Left, true, true, false, false},
        {IDC_B, WindowKind::RadioButton, Left, false, true, false, false},
        {IDC_NUMBER, WindowKind::Edit, Left, false, true, false, true},
        {IDC_NAME, WindowKind::Edit, Left, true, true, false, false},
        {IDC_ASK, WindowKind::PushButton, Left, false, true, false, false},
        {IDOK, WindowKind::PushButton, Left, false, true, true, false},
    };
    TestDialog dialog;
    dialog.on_init = [&](TestDialog& d) {
        const WindowInfo frame = Describe(d.m_hWnd);
        EXPECT_EQ(frame.kind, WindowKind::Dialog);
        EXPECT_EQ(frame.text, "Form");
        EXPECT_EQ(frame.font_name, "Arial");
        EXPECT_EQ(frame.font_points, 9);
        EXPECT_FALSE(frame.visible);  // shown once initialised
        EXPECT_EQ(frame.children.size(), 12u);
        for (const ControlCase& c : cases) {
            const WindowInfo control = Describe(Control(d, c.id));
            EXPECT_EQ(control.kind, c.kind) << c.id;
            EXPECT_EQ(control.alignment, c.alignment) << c.id;
            EXPECT_EQ(control.group_start, c.group_start) << c.id;
            EXPECT_EQ(control.tab_stop, c.tab_stop) << c.id;
            EXPECT_EQ(control.is_default, c.is_default) << c.id;
            EXPECT_EQ(control.digits_only, c.digits_only) << c.id;
            EXPECT_TRUE(control.visible && control.enabled) << c.id;
        }
        d.EndDialog(IDOK);
        return TRUE;
    };
    testkit::Session session;
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDOK);
}

TEST_F(DialogBuildTest, DialogUnitsBecomePixelsThroughTheEstimatedBaseUnitsAndTheDialogIsCentred)
{
    TestDialog owner;
    std::vector<RECT> pixels;
    owner.on_click = [&](TestDialog& d, int) {
        TestDialog inner(IDD_PLAIN, &d);
        inner.on_init = [&](TestDialog& i) {
            pixels.push_back(Describe(i.m_hWnd).pixels);
            i.EndDialog(IDOK);
            return TRUE;
        };
        inner.DoModal();
    };
    testkit::Session session;
    session.Then([&](Operator& op) {
        const WindowInfo frame = Describe(owner.m_hWnd);
        EXPECT_EQ(frame.base_units, (SIZE{6, 14}));           // Arial 9 points at 96 dots per inch
        EXPECT_EQ(frame.pixels, (RECT{362, 279, 662, 489}));  // 300 by 210, centred on the screen
        EXPECT_EQ(Describe(op.Control(IDC_A)).dialog_units, (RECT{5, 15, 45, 27}));
        EXPECT_EQ(Describe(op.Control(IDC_A)).pixels, (RECT{8, 26, 68, 47}));
        RECT on_screen{};
        owner.GetDlgItem(IDC_A)->GetWindowRect(&on_screen);
        EXPECT_EQ(on_screen, (RECT{370, 305, 430, 326}));
        op.Click(IDC_ASK);
    });
    session.Then([&](Operator& op) {
        ASSERT_EQ(pixels.size(), 1u);
        EXPECT_EQ(pixels[0], (RECT{422, 331, 602, 436}));  // 180 by 105, centred on its owner
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(session.Run([&] { return owner.DoModal(); }), IDCANCEL);
}

// A driver that measures fonts and never has to wait.
class MeasuringDriver : public platform::Driver {
public:
    void WaitForInput(std::optional<platform::Milliseconds>) override
    {
        ADD_FAILURE() << "nothing should wait";
    }
    std::optional<SIZE> FontBaseUnits(const std::string& face, int points) override
    {
        asked = face + " " + std::to_string(points);
        return SIZE{8, 16};
    }
    std::string asked;
};

TEST_F(DialogBuildTest, ADriverThatMeasuresTheFontGivesTheBaseUnits)
{
    MeasuringDriver driver;
    std::optional<platform::ScopedDriver> installed(std::in_place, driver);
    TestDialog dialog;
    WindowInfo control;
    dialog.on_init = [&](TestDialog& d) {
        control = Describe(Control(d, IDC_A));
        d.EndDialog(IDOK);
        return TRUE;
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    installed.reset();
    EXPECT_EQ(driver.asked, "Arial 9");
    EXPECT_EQ(control.pixels, (RECT{10, 30, 90, 54}));
}

// A driver that reports a screen away from the origin, as a desktop with a panel on its left does.
class ScreenDriver : public MeasuringDriver {
public:
    std::optional<RECT> ScreenArea() override { return RECT{100, 40, 1700, 1040}; }
};

TEST_F(DialogBuildTest, ADialogWithoutOwnerIsCentredOnTheScreenTheDriverReports)
{
    ScreenDriver driver;
    const platform::ScopedDriver installed(driver);
    TestDialog dialog;
    RECT frame{};
    dialog.on_init = [&](TestDialog& d) {
        frame = Describe(d.m_hWnd).pixels;
        d.EndDialog(IDOK);
        return TRUE;
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // 200 by 120 dialog units at 8 by 16 pixels per 4 by 8 units: 400 by 240 pixels, in the middle
    // of the 1600 by 1000 area that starts at (100, 40).
    EXPECT_EQ(frame, (RECT{700, 420, 1100, 660}));
}

struct FailureCase {
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    UINT template_id;
    bool containment;
    bool factory_throws;
    const char* reason;
};

class BuildFailureTest : public DialogBuildTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(BuildFailureTest, AWindowThatCannotBeBuiltMakesDoModalAnswerMinusOneAndLeavesNothing)
{
    const FailureCase& c = GetParam();
    AFX_MODULE_STATE& state = *AfxGetModuleState();
    state.m_bControlContainerEnabled = c.containment ? TRUE : FALSE;
    if (c.factory_throws) {
        platform::RegisterControlClass(
            GAUGE_CLASS, [](HWND, platform::Bytes) -> std::unique_ptr<platform::ContainedControl> {
                throw platform::ControlError("the gauge's state is unreadable");
            });
    }
    TestDialog dialog(c.template_id);
    testkit::Session session;
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), -1);
    state.m_bControlContainerEnabled = TRUE;
    EXPECT_TRUE(dialog.events.empty()) << "OnInitDialog ran";
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_THAT(platform::LastDialogFailure(), HasSubstr(c.reason));
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, BuildFailureTest,
    testing::Values(
        FailureCase{"ContainmentNotEnabled", IDD_GAUGES, false, false, "has not enabled"},
        FailureCase{"UnregisteredClassId", IDD_UNREGISTERED_CLASS, true, false,
                    "no control class is registered"},
        FailureCase{"FactoryThrows", IDD_GAUGES, true, true, "the gauge's state is unreadable"},
        FailureCase{"MissingTemplate", IDD_MISSING, true, false, "no dialog template 999"},
        FailureCase{"MalformedTemplate", IDD_MALFORMED, true, false, "dialog template 105 is malformed"},
        FailureCase{"UnknownWindowClass", IDD_UNKNOWN_WINDOW_CLASS, true, false, "unknown window class"},
        FailureCase{"MalformedInitialisationData", IDD_BAD_INIT, true, false, "initialisation data"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

}  // namespace
