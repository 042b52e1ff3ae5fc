// The Qt driver, offscreen: it draws what the layer's records say, at the places they give, and
// sends a person's clicks, keys and close requests down the layer's input path.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>

#include <cmath>
#include <string>

#include <platform/control_container.h>
#include <platform/styles.h>
#include <platform/window_view.h>
#include <platform/wnd.h>
#include <unistd.h>

#include "qt_harness.h"
#include "qt_test_ids.h"
#include "test_dialog.h"

namespace {

using namespace qttest;

const QColor kCyan(0, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

platform::WindowInfo Describe(HWND window)
{
    return platform::DescribeWindow(window).value_or(platform::WindowInfo{});
}

int FocusId()
{
    return Describe(platform::FocusWindow()).id;
}

bool Checked(int id)
{
    return Describe(Control(id)).checked;
}

// A point of an indicator inside its bevel and clear of a centred caption.
QColor IndicatorColour(const QImage& shot, int id)
{
    const QRect rect = RectInShot(Control(id));
    return shot.pixelColor(rect.left() + 3, rect.center().y());
}

bool HasDarkPixel(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() < 100) return true;
        }
    }
    return false;
}

// The radio button's round indicator at its left, without its text.
QImage RadioIndicator(int id)
{
    const QImage button = ShotOf(Control(id));
    return button.copy(0, 0, 12, button.height());
}

CWnd& ActiveWnd()
{
    return *CWnd::FromHandle(Active());
}

class QtDriverTest : public testing::Test {
protected:
    ScriptedRun run;
    TestDialog dialog;

    ScriptedDriver& script() { return run.script(); }
    std::optional<int> RunDialog() { return run.Run(dialog); }
};

TEST_F(QtDriverTest, DialogUnitsMapThroughTheBaseUnitsQtMeasures)
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);  // 9 points at 96 dots per inch
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const SIZE expected{static_cast<LONG>(std::lround(QFontMetricsF(arial).horizontalAdvance(alphabet) / 52)),
                        QFontMetrics(arial).height()};
    EXPECT_EQ(QtDriverForTests().FontBaseUnits("Arial", 9), expected);
    EXPECT_EQ(QtDriverForTests().FontBaseUnits("", 9), std::nullopt);
    EXPECT_EQ(QtDriverForTests().FontBaseUnits("Arial", 0), std::nullopt);

    script().Then([&] {
        EXPECT_EQ(Describe(Active()).base_units, expected);
        const platform::WindowInfo edit = Describe(Control(IDC_NUMBER));  // at 70, 30 dialog units
        EXPECT_NEAR(edit.pixels.left, 70 * expected.cx / 4.0, 1.0);
        EXPECT_NEAR(edit.pixels.top, 30 * expected.cy / 8.0, 1.0);
        PressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

TEST_F(QtDriverTest, DrawsEachControlWhereTheLayerPutsIt)
{
    script().Then([&] {
        const QImage shot = Shot();
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.size(), RectInShot(Active()).size());
        EXPECT_EQ(IndicatorColour(shot, IDC_CYAN_LAMP), kCyan);
        EXPECT_EQ(IndicatorColour(shot, IDC_RED_LAMP), kRed);
        EXPECT_EQ(IndicatorColour(shot, IDC_STATION_LAMP), kWhite);
        EXPECT_FALSE(HasDarkPixel(ShotOf(Control(IDC_STATION_LAMP))));  // a white caption on white

        const QRect cyan = RectInShot(Control(IDC_CYAN_LAMP));
        EXPECT_NE(shot.pixelColor(cyan.left() - 2, cyan.center().y()), kCyan);  // nothing spills over
        const QRect edit = RectInShot(Control(IDC_NUMBER));
        EXPECT_EQ(shot.pixelColor(edit.center()), kWhite);  // an empty edit's base
        EXPECT_TRUE(HasDarkPixel(ShotOf(Control(IDOK))));   // a caption and a frame
        PressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

TEST_F(QtDriverTest, EveryRepaintShowsTheLayersStateNow)
{
    QImage one_before, two_before, edit_before, answer_before;
    script()
        .Then([] { CWnd::FromHandle(Control(IDC_ASK))->SetFocus(); })  // a focused radio button looks apart
        .Then([&] {
            one_before = RadioIndicator(IDC_ONE);
            two_before = RadioIndicator(IDC_TWO);
            EXPECT_EQ(one_before, two_before);  // neither checked
            edit_before = ShotOf(Control(IDC_NUMBER));
            answer_before = ShotOf(Control(IDC_ANSWER));

            ActiveWnd().CheckDlgButton(IDC_ONE, 1);
            ActiveWnd().SetDlgItemText(IDC_NUMBER, "42");
            ActiveWnd().SetDlgItemText(IDC_ANSWER, "changed");
            CWnd* station = ActiveWnd().GetDlgItem(IDC_STATION_LAMP);
            station->SetProperty(DISPID_FORECOLOR, VT_I4, 0x000000);
            station->SetProperty(DISPID_BACKCOLOR, VT_I4, 0x0000FF);
        })
        .Then([&] {
            EXPECT_NE(RadioIndicator(IDC_ONE), one_before);
            EXPECT_EQ(RadioIndicator(IDC_TWO), two_before);
            EXPECT_NE(ShotOf(Control(IDC_NUMBER)), edit_before);
            EXPECT_NE(ShotOf(Control(IDC_ANSWER)), answer_before);
            EXPECT_EQ(IndicatorColour(Shot(), IDC_STATION_LAMP), kRed);
            EXPECT_TRUE(HasDarkPixel(ShotOf(Control(IDC_STATION_LAMP))));  // the caption shows now

            // The layer moves the check; the Qt side has nothing of its own to keep it.
            ActiveWnd().CheckDlgButton(IDC_ONE, 0);
            ActiveWnd().CheckDlgButton(IDC_TWO, 1);
            one_before = RadioIndicator(IDC_ONE);
        })
        .Then([&] {
            EXPECT_EQ(RadioIndicator(IDC_ONE), two_before);
            EXPECT_NE(RadioIndicator(IDC_TWO), two_before);
            PressKey(Qt::Key_Escape);
        });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

struct ClickCase {
    const char* name;
    int pressed;
    int released;
    int focus_after;
    bool two_checked;
};

class QtDriverClickTest : public QtDriverTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(QtDriverClickTest, AClickGoesToTheControlUnderIt)
{
    const ClickCase& click = GetParam();
    script()
        .Then([&] {
            ASSERT_EQ(FocusId(), IDC_ONE);  // the first tab stop
            PressOnReleaseOn(Control(click.pressed), Control(click.released));
        })
        .Then([&] {
            EXPECT_EQ(FocusId(), click.focus_after);
            EXPECT_EQ(Checked(IDC_TWO), click.two_checked);
            EXPECT_FALSE(Checked(IDC_ONE));
            PressKey(Qt::Key_Escape);
        });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, QtDriverClickTest,
    testing::Values(ClickCase{"OnARadioButton", IDC_TWO, IDC_TWO, IDC_TWO, true},
                    ClickCase{"OnAnEdit", IDC_NUMBER, IDC_NUMBER, IDC_NUMBER, false},
                    ClickCase{"OnALabelPassesThrough", IDC_LEFT_LABEL, IDC_LEFT_LABEL, IDC_ONE, false},
                    ClickCase{"OnADisabledButtonIsRefused", IDC_LOCKED, IDC_LOCKED, IDC_ONE, false},
                    ClickCase{"ReleasedElsewhereIsNoClick", IDC_TWO, IDC_NUMBER, IDC_ONE, false}),
    [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST_F(QtDriverTest, KeysMoveTheFocusAndTypeIntoTheEditByItsRules)
{
    script()
        .Then([] { PressKey(Qt::Key_Tab); })
        .Then([] {
            EXPECT_EQ(FocusId(), IDC_TWO);
            PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        })
        .Then([] {
            EXPECT_EQ(FocusId(), IDC_ONE);
            PressKey(Qt::Key_Space);
            Click(Control(IDC_NUMBER));
        })
        .Then([] {
            EXPECT_TRUE(Checked(IDC_ONE));
            EXPECT_EQ(FocusId(), IDC_NUMBER);
            TypeText(QStringLiteral("1x23"));  // digits only, two at most
        })
        .Then([] {
            EXPECT_EQ(Describe(Control(IDC_NUMBER)).text, "12");
            PressKey(Qt::Key_Return);  // the default button
        });
    EXPECT_EQ(RunDialog(), IDOK);
    EXPECT_EQ(std::string(dialog.number), "12");
}

TEST_F(QtDriverTest, InputsGivenTogetherTakeEffectOneAfterTheOther)
{
    script()
        .Then([] {
            Click(Control(IDC_TWO));     // enables "Locked" once the layer has dispatched it
            Click(Control(IDC_LOCKED));  // in the same turn of Qt's event wait
            Click(Control(IDC_NUMBER));
            TypeText(QStringLiteral("7"));
        })
        .Then([] {
            EXPECT_EQ(Describe(Control(IDC_ANSWER)).text, "unlocked");
            EXPECT_EQ(Describe(Control(IDC_NUMBER)).text, "7");
            PressKey(Qt::Key_Escape);
        });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

TEST_F(QtDriverTest, AMessageBoxShowsOverItsOwnerWhichTakesNoInput)
{
    HWND owner = nullptr;
    script()
        .Then([&] {
            owner = Active();
            Click(Control(IDC_ASK));
        })
        .Then([&] {
            HWND box = Active();
            ASSERT_EQ(Describe(box).kind, platform::WindowKind::MessageBox);
            ASSERT_NE(ViewOf(box), nullptr);
            EXPECT_TRUE(ViewOf(box)->isVisible());
            EXPECT_FALSE(ViewOf(owner)->isEnabled());

            const QImage shot = Shot();
            EXPECT_EQ(shot.size(), RectInShot(owner).united(RectInShot(box)).size());
            EXPECT_EQ(shot.copy(RectInShot(box)), ShotOf(box));
            EXPECT_NE(ShotOf(box), QImage(RectInShot(box).size(), shot.format()));

            Click(platform::FindChild(owner, IDOK));  // under the box: nothing happens
        })
        .Then([&] {
            ASSERT_EQ(Describe(Active()).kind, platform::WindowKind::MessageBox);
            Click(Control(IDNO));
        })
        .Then([&] {
            EXPECT_EQ(Active(), owner);
            EXPECT_EQ(Describe(Control(IDC_ANSWER)).text, "no");
            EXPECT_TRUE(ViewOf(owner)->isEnabled());
            EXPECT_EQ(ViewCount(), 1);
            Click(Control(IDC_ASK));
        })
        .Then([&] {
            // Keys given together: the answer, then Esc to the owner, still disabled in Qt's eyes.
            PressKeyIn(Active(), Qt::Key_Return);
            PressKeyIn(owner, Qt::Key_Escape);
        });
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_EQ(std::string(dialog.answer), "yes");
    EXPECT_EQ(ViewCount(), 0);
}

TEST_F(QtDriverTest, TheCloseBoxAsksTheLayer)
{
    script().Then([] { ViewOf(Active())->close(); });
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_EQ(ViewCount(), 0);
}

TEST_F(QtDriverTest, TheWaitCursorShowsWhileTheLayerShowsIt)
{
    dialog.wait_cursor_probe = [] { return QtDriverForTests().WaitCursorApplied(); };
    script()
        .Then([] {
            EXPECT_FALSE(QtDriverForTests().WaitCursorApplied());
            Click(Control(IDC_BUSY));
        })
        .Then([&] {
            EXPECT_TRUE(dialog.wait_cursor_seen);
            EXPECT_FALSE(QtDriverForTests().WaitCursorApplied());
            PressKey(Qt::Key_Escape);
        });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

TEST_F(QtDriverTest, AScheduledScreenshotIsTakenAfterItsTicksAndTheWindowsClose)
{
    const std::string path = testing::TempDir() + std::to_string(::getpid()) + "_qt_driver_scheduled.png";
    std::remove(path.c_str());
    QtDriverForTests().ScheduleScreenshot({path, 2, true});
    dialog.tick_interval = 1000;
    QRect cyan, whole;
    script().Then([&] {
        cyan = RectInShot(Control(IDC_CYAN_LAMP));
        whole = RectInShot(Active());
    });
    script().HandOverWhenDone();

    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_EQ(dialog.ticks, 2);
    EXPECT_EQ(QtDriverForTests().ScheduledScreenshotOutcome(), std::string());
    const QImage image(QString::fromStdString(path));
    EXPECT_EQ(image.size(), whole.size());
    EXPECT_EQ(image.pixelColor(cyan.left() + 3, cyan.center().y()), kCyan);
}

TEST_F(QtDriverTest, AScreenshotThatCannotBeWrittenSaysWhyAndTheRunStillEnds)
{
    QtDriverForTests().ScheduleScreenshot({"/nonexistent-folder/shot.png", 0, true});
    script().HandOverWhenDone();
    EXPECT_EQ(RunDialog(), IDCANCEL);
    const std::optional<std::string> outcome = QtDriverForTests().ScheduledScreenshotOutcome();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_NE(outcome->find("/nonexistent-folder/shot.png"), std::string::npos) << *outcome;
}

TEST(QtDriverWait, ReturnsForAnEventOrAPastDeadline)
{
    platform::QtDriver& driver = QtDriverForTests();
    driver.WaitForInput(platform::CurrentClock().Now() - platform::Milliseconds(1));
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::User));
    driver.WaitForInput(std::nullopt);  // would wait for good if the event did not end it
}

}  // namespace
