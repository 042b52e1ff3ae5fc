// The Qt driver's painting, offscreen: each control drawn where the layer puts it, in the state the
// layer's records give now, indicators with their bevel and caption, and the default mark.
#include "qt_driver_fixture.h"

namespace {

using namespace qttest;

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

}  // namespace
