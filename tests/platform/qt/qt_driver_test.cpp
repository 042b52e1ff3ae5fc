// The Qt driver, offscreen: it draws what the layer's records say, at the places they give, and
// sends a person's clicks, keys and close requests down the layer's input path.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <stop_token>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <panel/panel_control.h>
#include <platform/control_container.h>
#include <platform/styles.h>
#include <platform/window_view.h>
#include <platform/wnd.h>
#include <unistd.h>

#include "qt_harness.h"
#include "qt_test_ids.h"
#include "test_dialog.h"

// Failures name colours by their hex code rather than their bytes.
static void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << colour.name().toStdString();
}

namespace platform::panel {

// Test names and failures name the bevel and the alignment.
static const char* NameOf(Bevel bevel)
{
    switch (bevel) {
        case Bevel::None:
            return "None";
        case Bevel::Raised:
            return "Raised";
        case Bevel::Inset:
            break;
    }
    return "Inset";
}

static const char* NameOf(Alignment alignment)
{
    switch (alignment) {
        case Alignment::Left:
            return "Left";
        case Alignment::Right:
            return "Right";
        case Alignment::Centre:
            break;
    }
    return "Centre";
}

static void PrintTo(Bevel bevel, std::ostream* out)
{
    *out << NameOf(bevel);
}

static void PrintTo(Alignment alignment, std::ostream* out)
{
    *out << NameOf(alignment);
}

}  // namespace platform::panel

namespace {

using namespace qttest;

const QColor kCyan(0, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

QSize ToQRectSize(const RECT& rect)
{
    return QSize(rect.right - rect.left, rect.bottom - rect.top);
}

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

struct ExtentCase {
    const char* text;
    const char* widest_line;
    int lines;
};

// The text's size in the font the layer names: its widest line across, all its lines down.
TEST(QtDriverTextExtent, IsTheWidestLineByTheHeightOfAllLines)
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);  // 9 points at 96 dots per inch
    const QFontMetrics metrics(arial);
    const ExtentCase cases[] = {
        {"Proceed with the test?", "Proceed with the test?", 1},
        {"short\na much longer second line\nend", "a much longer second line", 3},
        {"first line, the longest one\r\nsecond", "first line, the longest one", 2},  // \r\n ends a line
        {"two\n\nparagraphs", "paragraphs", 3},
        {"", "", 1},
    };
    for (const ExtentCase& c : cases) {
        const std::optional<SIZE> extent = QtDriverForTests().TextExtent("Arial", 9, c.text);
        ASSERT_TRUE(extent.has_value()) << c.text;
        EXPECT_EQ(extent->cx, metrics.size(Qt::TextSingleLine, QString::fromUtf8(c.widest_line)).width())
            << c.text;
        EXPECT_EQ(extent->cy, c.lines * metrics.height()) << c.text;
    }
    EXPECT_GT(QtDriverForTests().TextExtent("Arial", 18, "wide")->cx,
              QtDriverForTests().TextExtent("Arial", 9, "wide")->cx);
    EXPECT_EQ(QtDriverForTests().TextExtent("", 9, "text"), std::nullopt);
    EXPECT_EQ(QtDriverForTests().TextExtent("Arial", 0, "text"), std::nullopt);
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

// The pixels at the middle of each side of a control's place in a shot: its edge.
struct Edges {
    QColor top, left, bottom, right;
};

Edges EdgesOf(const QImage& shot, const QRect& rect)
{
    return Edges{
        shot.pixelColor(rect.center().x(), rect.top()), shot.pixelColor(rect.left(), rect.center().y()),
        shot.pixelColor(rect.center().x(), rect.bottom()), shot.pixelColor(rect.right(), rect.center().y())};
}

// How far a dark caption keeps from the left and the right side of the control's place.
struct CaptionGaps {
    int left = -1;  // -1: no caption pixel found
    int right = -1;
};

CaptionGaps CaptionGapsOf(const QImage& shot, const QRect& rect)
{
    CaptionGaps gaps;
    for (int x = rect.left() + 1; x < rect.right(); ++x) {
        for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
            if (shot.pixelColor(x, y).lightness() >= 100) continue;
            if (gaps.left < 0) gaps.left = x - rect.left();
            gaps.right = rect.right() - x;
            break;
        }
    }
    return gaps;
}

using platform::panel::Alignment;
using platform::panel::Bevel;

class QtDriverIndicatorLookTest : public QtDriverTest,
                                  public testing::WithParamInterface<std::tuple<Bevel, Alignment>> {};

// A wide black-on-cyan indicator, given each bevel and alignment at run time: the edge shows the
// palette's light and dark shades on the sides the bevel says, and the caption keeps to its side.
TEST_P(QtDriverIndicatorLookTest, DrawsTheBevelAndTheCaptionWhereTheAppearanceSays)
{
    const Bevel bevel = std::get<0>(GetParam());
    const Alignment alignment = std::get<1>(GetParam());
    constexpr int kNearTheEdge = 4;  // the edge, a margin and the glyph's own bearing
    script()
        .Then([&] {
            CWnd* lamp = ActiveWnd().GetDlgItem(IDC_LOOK_LAMP);
            ASSERT_NE(lamp, nullptr);
            lamp->SetProperty(platform::panel::kDispidBevel, VT_I4, static_cast<LONG>(bevel));
            lamp->SetProperty(platform::panel::kDispidAlignment, VT_I4, static_cast<LONG>(alignment));
        })
        .Then([&] {
            const QImage shot = Shot();
            const QRect rect = RectInShot(Control(IDC_LOOK_LAMP));
            const QPalette palette = ViewOf(Active())->palette();
            // As a picture stores them, eight bits a channel.
            const QColor light(palette.color(QPalette::Active, QPalette::Light).rgb());
            const QColor dark(palette.color(QPalette::Active, QPalette::Dark).rgb());
            ASSERT_NE(light, dark);
            ASSERT_NE(light, kCyan);
            ASSERT_NE(dark, kCyan);

            const Edges edges = EdgesOf(shot, rect);
            const QColor lit = bevel == Bevel::Raised ? light : bevel == Bevel::Inset ? dark : kCyan;
            const QColor shaded = bevel == Bevel::Raised ? dark : bevel == Bevel::Inset ? light : kCyan;
            EXPECT_EQ(edges.top, lit);
            EXPECT_EQ(edges.left, lit);
            EXPECT_EQ(edges.bottom, shaded);
            EXPECT_EQ(edges.right, shaded);
            EXPECT_EQ(shot.pixelColor(rect.left() + 2, rect.top() + 2), kCyan);  // the back colour inside

            const CaptionGaps gaps = CaptionGapsOf(shot, rect);
            ASSERT_GE(gaps.left, 1) << "no caption shows";
            switch (alignment) {
                case Alignment::Left:
                    EXPECT_LE(gaps.left, kNearTheEdge);
                    EXPECT_GT(gaps.right, rect.width() / 2);
                    break;
                case Alignment::Right:
                    EXPECT_LE(gaps.right, kNearTheEdge);
                    EXPECT_GT(gaps.left, rect.width() / 2);
                    break;
                case Alignment::Centre:
                    EXPECT_LE(std::abs(gaps.left - gaps.right), 2) << gaps.left << " and " << gaps.right;
                    break;
            }
            PressKey(Qt::Key_Escape);
        });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Looks, QtDriverIndicatorLookTest,
                         testing::Combine(testing::Values(Bevel::None, Bevel::Raised, Bevel::Inset),
                                          testing::Values(Alignment::Left, Alignment::Centre,
                                                          Alignment::Right)),
                         [](const testing::TestParamInfo<std::tuple<Bevel, Alignment>>& info) {
                             return std::string(platform::panel::NameOf(std::get<0>(info.param))) + "_" +
                                    platform::panel::NameOf(std::get<1>(info.param));
                         });

TEST_F(QtDriverTest, TheDefaultMarkGoesToThePushButtonEnterPresses)
{
    QImage ok_marked, ask_plain, ok_unmarked;
    const auto focus_on = [](int id) { CWnd::FromHandle(Control(id))->SetFocus(); };
    script()
        .Then([&] {
            ASSERT_EQ(FocusId(), IDC_ONE);  // not a push button: Enter presses the default one
            ok_marked = ShotOf(Control(IDOK));
            ask_plain = ShotOf(Control(IDC_ASK));
            focus_on(IDC_ASK);
        })
        .Then([&] {
            // A focused push button takes Enter itself: it carries the mark, the default one not.
            ok_unmarked = ShotOf(Control(IDOK));
            EXPECT_NE(ok_unmarked, ok_marked);
            EXPECT_NE(ShotOf(Control(IDC_ASK)), ask_plain);
            focus_on(IDC_BUSY);
        })
        .Then([&] {
            EXPECT_EQ(ShotOf(Control(IDOK)), ok_unmarked);
            EXPECT_EQ(ShotOf(Control(IDC_ASK)), ask_plain);
            focus_on(IDOK);
        })
        .Then([&] {
            // The focus frame tells a focused default button from one that is only the default.
            EXPECT_NE(ShotOf(Control(IDOK)), ok_marked);
            EXPECT_NE(ShotOf(Control(IDOK)), ok_unmarked);
            focus_on(IDC_NUMBER);
        })
        .Then([&] {
            EXPECT_EQ(ShotOf(Control(IDOK)), ok_marked);  // back with the default button
            PressKey(Qt::Key_Escape);
        });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

// Runs of columns of `area` in `image` that hold a pixel other than `background`, from the left:
// each as its first and last column.
std::vector<std::pair<int, int>> InkedColumns(const QImage& image, const QRect& area,
                                              const QColor& background)
{
    std::vector<std::pair<int, int>> runs;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool inked = false;
        for (int y = area.top(); y <= area.bottom() && !inked; ++y)
            inked = image.pixelColor(x, y) != background;
        if (!inked) continue;
        if (!runs.empty() && runs.back().second == x - 1) {
            runs.back().second = x;
        } else {
            runs.emplace_back(x, x);
        }
    }
    return runs;
}

TEST_F(QtDriverTest, AMessageBoxKeepsAMarginBetweenItsIconAndItsText)
{
    script()
        .Then([] { Click(Control(IDC_ASK)); })
        .Then([] {
            const HWND box = Active();
            ASSERT_EQ(Describe(box).kind, platform::WindowKind::MessageBox);
            const QImage shot = ShotOf(box);
            const QColor background(ViewOf(box)->palette().color(QPalette::Active, QPalette::Window).rgb());
            // The band above the buttons, where the icon and the message lie side by side, inside
            // the window's outline.
            const int buttons_top = Describe(Control(IDYES)).pixels.top;
            const QRect band(QPoint(1, 1), QPoint(shot.width() - 2, buttons_top - 1));
            const std::vector<std::pair<int, int>> runs = InkedColumns(shot, band, background);
            ASSERT_GE(runs.size(), 2u) << "the icon and the message";
            const int gap = runs[1].first - runs[0].second - 1;
            EXPECT_GE(gap, 10) << "between the icon and the message";
            PressKeyIn(box, Qt::Key_Return);
        })
        .Then([] { PressKey(Qt::Key_Escape); });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

// The widths of the message's lines as the driver lays them out in `width` pixels: a "\r\n" or
// '\n' ends a line, and a line too wide wraps at a word boundary or, for a word wider than the
// line, anywhere.
std::vector<double> LinesLaidOut(const QString& message, const QFont& font, int width)
{
    QString text = message;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<double> widths;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        widths.push_back(line.naturalTextWidth());
    }
    layout.endLayout();
    return widths;
}

// The rightmost column of `area` with ink in rows [top, bottom), or -1.
int RightmostInk(const QImage& image, const QRect& area, int top, int bottom)
{
    for (int x = area.right(); x >= area.left(); --x) {
        for (int y = top; y < bottom; ++y) {
            if (image.pixelColor(x, y).lightness() < 128) return x;
        }
    }
    return -1;
}

struct MessageCase {
    friend void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::string text;
};

class QtDriverMessageTextTest : public QtDriverTest, public testing::WithParamInterface<MessageCase> {};

// The layer sizes a message box through the driver's measure of the text; the text must then
// show whole in the place the layer gives it: all of its lines, none cut at the bottom or at the
// right.
TEST_P(QtDriverMessageTextTest, ALongMessageShowsWholeInItsBox)
{
    dialog.question = GetParam().text.c_str();
    script()
        .Then([] { Click(Control(IDC_ASK)); })
        .Then([] {
            const HWND box = Active();
            const platform::WindowInfo info = Describe(box);
            ASSERT_EQ(info.kind, platform::WindowKind::MessageBox);
            const QRect client(QPoint(0, 0), ToQRectSize(info.pixels));
            const QRect area = QRect(QPoint(info.text_area.left, info.text_area.top),
                                     QPoint(info.text_area.right - 1, info.text_area.bottom - 1));
            ASSERT_FALSE(area.isEmpty());
            EXPECT_TRUE(client.contains(area)) << "the text area lies inside the box";
            EXPECT_LT(area.bottom(), Describe(Control(IDYES)).pixels.top) << "and above the buttons";

            // Every line the driver makes of the text has room in the area.
            QFont arial(QStringLiteral("Arial"));
            arial.setPixelSize(12);  // 9 points at 96 dots per inch, the font of a message box
            const int line_height = QFontMetrics(arial).height();
            const std::vector<double> lines =
                LinesLaidOut(QString::fromStdString(info.text), arial, area.width());
            const int count = static_cast<int>(lines.size());
            EXPECT_LE(count * line_height, area.height()) << count << " lines";

            // And it shows them, each at its full width: a line cut short at the right edge, or
            // wrapped otherwise, ends elsewhere.
            const QImage shot = ShotOf(box);
            const int first_top = area.top() + (area.height() - count * line_height) / 2;
            for (int line = 0; line < count; ++line) {
                const int top = first_top + line * line_height;
                const int ends_at =
                    area.left() + static_cast<int>(std::ceil(lines[static_cast<std::size_t>(line)]));
                EXPECT_NEAR(RightmostInk(shot, area, top, top + line_height), ends_at, 3)
                    << "line " << line + 1 << " of " << count;
            }
            PressKeyIn(box, Qt::Key_Return);
        })
        .Then([] { PressKey(Qt::Key_Escape); });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, QtDriverMessageTextTest,
    testing::Values(
        MessageCase{"OneLongLine",
                    "The test could not be carried out: station 12 of network 3 gave no answer in time."},
        MessageCase{"ManyLines",
                    "Line one\nLine two\nLine three\nLine four\nLine five\nLine six\n"
                    "Line seven\nLine eight\nLine nine\nLine ten, the last and longest line"},
        MessageCase{"CrLfLineEnds", "First line\r\nSecond line\r\nThird line, a little longer"},
        MessageCase{
            "AParagraphThatWraps",
            Repeated("The station did not answer the request within the time allowed, ", 8) + "so give up."},
        MessageCase{"AWordLongerThanALine", "Path: " + Repeated("0123456789", 14) + " not found."}),
    [](const testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

struct ClickCase {
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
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

// The editing keys reach the layer as keys, with Shift, so an edit behaves as the layer's edits do.
TEST_F(QtDriverTest, TheEditingKeysReachTheEdit)
{
    const auto text = [] { return Describe(Control(IDC_NUMBER)).text; };
    script()
        .Then([] {
            Click(Control(IDC_NUMBER));
            TypeText(QStringLiteral("12"));
        })
        .Then([&] {
            EXPECT_EQ(text(), "12");
            PressKey(Qt::Key_Home);
            PressKey(Qt::Key_Delete);
        })
        .Then([&] {
            EXPECT_EQ(text(), "2");
            PressKey(Qt::Key_End);
            TypeText(QStringLiteral("3"));
            PressKey(Qt::Key_Left, Qt::ShiftModifier);
        })
        .Then([&] {
            EXPECT_EQ(text(), "23");
            EXPECT_EQ(Describe(Control(IDC_NUMBER)).selection_start, 2);
            EXPECT_EQ(Describe(Control(IDC_NUMBER)).selection_end, 1);
            PressKey(Qt::Key_Backspace);
        })
        .Then([&] {
            EXPECT_EQ(text(), "2");
            PressKey(Qt::Key_Escape);
        });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

// A click into an edit puts the caret at the character boundary nearest to where it lands, as
// the driver draws the text.
TEST_F(QtDriverTest, AClickIntoAnEditPlacesTheCaretWhereItLands)
{
    const auto caret = [] {
        const platform::WindowInfo edit = Describe(Control(IDC_NUMBER));
        EXPECT_EQ(edit.selection_start, edit.selection_end) << "a click selects nothing";
        return edit.selection_end;
    };
    script()
        .Then([] {
            Click(Control(IDC_NUMBER));
            TypeText(QStringLiteral("12"));
        })
        .Then([] { ClickAtX(Control(IDC_NUMBER), 1); })
        .Then([&] {
            EXPECT_EQ(caret(), 0);
            ClickAtX(Control(IDC_NUMBER), Describe(Control(IDC_NUMBER)).pixels.right -
                                              Describe(Control(IDC_NUMBER)).pixels.left - 2);
        })
        .Then([&] {
            EXPECT_EQ(caret(), 2);
            PressKey(Qt::Key_Escape);
        });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

struct LetterCase {
    friend void PrintTo(const LetterCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    int qt_key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    const char* answer;
};

class QtDriverLetterTest : public QtDriverTest, public testing::WithParamInterface<LetterCase> {};

// A letter, alone or with Alt, answers the question box by its buttons' mnemonics.
TEST_P(QtDriverLetterTest, ALetterAnswersTheQuestion)
{
    const LetterCase& c = GetParam();
    script()
        .Then([] { Click(Control(IDC_ASK)); })
        .Then([&] {
            ASSERT_EQ(Describe(Active()).kind, platform::WindowKind::MessageBox);
            PressKey(c.qt_key, c.modifiers, QString::fromLatin1(c.text));
        })
        .Then([&] {
            EXPECT_EQ(Describe(Control(IDC_ANSWER)).text, c.answer);
            PressKey(Qt::Key_Escape);
        });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Letters, QtDriverLetterTest,
                         testing::Values(LetterCase{"Y", Qt::Key_Y, Qt::NoModifier, "y", "yes"},
                                         LetterCase{"ShiftN", Qt::Key_N, Qt::ShiftModifier, "N", "no"},
                                         LetterCase{"AltN", Qt::Key_N, Qt::AltModifier, "", "no"}),
                         [](const testing::TestParamInfo<LetterCase>& info) { return info.param.name; });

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

// A wait that does not end as it should fails within seconds: the second wait has a watchdog
// that posts another event much later, so a driver that misses the first one is seen as slow.
TEST(QtDriverWait, ReturnsForAnEventOrAPastDeadline)
{
    using std::chrono::steady_clock;
    constexpr auto kPrompt = std::chrono::seconds(2);
    platform::QtDriver& driver = QtDriverForTests();

    auto start = steady_clock::now();
    driver.WaitForInput(platform::CurrentClock().Now() - platform::Milliseconds(1));
    EXPECT_LT(steady_clock::now() - start, kPrompt) << "a past deadline must end the wait at once";

    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::User));
    const std::jthread watchdog([](const std::stop_token& stop) {
        for (int tenths = 0; tenths < 50 && !stop.stop_requested(); ++tenths) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!stop.stop_requested()) {
            QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::User));
        }
    });
    start = steady_clock::now();
    driver.WaitForInput(std::nullopt);
    EXPECT_LT(steady_clock::now() - start, kPrompt) << "a posted event must end the wait";
}

}  // namespace
