// The Qt driver's message boxes: the margin beside the icon, and a long message shown whole in the
// place the layer gives it from the driver's measure of the text.
#include "qt_driver_fixture.h"

namespace {

using namespace qttest;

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

}  // namespace
