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
        EXPECT_EQ(frame.base_units, (SIZE{7, 14}));           // Arial 9 points at 96 dots per inch
        EXPECT_EQ(frame.pixels, (RECT{337, 279, 687, 489}));  // 350 by 210, centred on the screen
        EXPECT_EQ(Describe(op.Control(IDC_A)).dialog_units, (RECT{5, 15, 45, 27}));
        EXPECT_EQ(Describe(op.Control(IDC_A)).pixels, (RECT{9, 26, 79, 47}));
        RECT on_screen{};
        owner.GetDlgItem(IDC_A)->GetWindowRect(&on_screen);
        EXPECT_EQ(on_screen, (RECT{346, 305, 416, 326}));
        op.Click(IDC_ASK);
    });
    session.Then([&](Operator& op) {
        ASSERT_EQ(pixels.size(), 1u);
        EXPECT_EQ(pixels[0], (RECT{407, 331, 617, 436}));  // 210 by 105, centred on its owner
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

// A driver that measures what a case says: the font, or only text, or nothing.
class UnitsDriver : public platform::Driver {
public:
    UnitsDriver(std::optional<SIZE> font, std::optional<SIZE> sample) : font_(font), sample_(sample) {}
    void WaitForInput(std::optional<platform::Milliseconds>) override
    {
        ADD_FAILURE() << "nothing should wait";
    }
    std::optional<SIZE> FontBaseUnits(const std::string&, int) override { return font_; }
    std::optional<SIZE> TextExtent(const std::string&, int, const std::string& text) override
    {
        if (text == "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") return sample_;
        return std::nullopt;
    }

private:
    std::optional<SIZE> font_;
    std::optional<SIZE> sample_;
};

struct UnitsCase {
    friend void PrintTo(const UnitsCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::optional<SIZE> font;    // what FontBaseUnits answers
    std::optional<SIZE> sample;  // the extent of "A..Za..z"
    SIZE base_units;
    RECT control;  // the control at (2, 3), 2 by 3 units
};

class BaseUnitsTest : public DialogBuildTest, public testing::WithParamInterface<UnitsCase> {};

// The base units come from the driver's font measurement, else from the extent of the 52 letters by
// Windows' rule ((width / 26 + 1) / 2), else from the estimate; x, y, width and height are each
// scaled and rounded on their own, so a control is as wide as its width says wherever it sits.
TEST_P(BaseUnitsTest, BaseUnitsAndPixelsOfAControl)
{
    const UnitsCase& c = GetParam();
    UnitsDriver driver(c.font, c.sample);
    const platform::ScopedDriver installed(driver);
    TestDialog dialog(IDD_UNITS);
    WindowInfo frame;
    WindowInfo control;
    dialog.on_init = [&](TestDialog& d) {
        frame = Describe(d.m_hWnd);
        control = Describe(Control(d, IDC_SMALL));
        d.EndDialog(IDOK);
        return TRUE;
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(frame.base_units, c.base_units);
    EXPECT_EQ(control.pixels, c.control);
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, BaseUnitsTest,
    testing::Values(
        // 3.5 and 5.25 pixels from the origin, 3.5 and 5.25 pixels big: from the corners it would
        // be {4, 5, 7, 11}, a pixel narrower and a pixel taller.
        UnitsCase{"EstimatedForArial9", std::nullopt, std::nullopt, SIZE{7, 14}, RECT{4, 5, 8, 10}},
        UnitsCase{"FromTheLettersByWindowsRule", std::nullopt, SIZE{389, 15}, SIZE{7, 15}, RECT{4, 6, 8, 12}},
        UnitsCase{"TheRuleRoundsUpFromAHalf", std::nullopt, SIZE{390, 15}, SIZE{8, 15}, RECT{4, 6, 8, 12}},
        UnitsCase{"TheFontMeasuredComesFirst", SIZE{6, 13}, SIZE{390, 15}, SIZE{6, 13}, RECT{3, 5, 6, 10}}),
    [](const testing::TestParamInfo<UnitsCase>& info) { return info.param.name; });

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
