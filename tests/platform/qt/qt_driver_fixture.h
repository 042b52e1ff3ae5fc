// What the Qt driver's tests share: a dialog run on the scripted Qt driver, offscreen, and the
// helpers that read the driver's pictures and the layer's records.
#pragma once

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
inline void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << colour.name().toStdString();
}

namespace platform::panel {

// Test names and failures name the bevel and the alignment.
inline const char* NameOf(Bevel bevel)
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

inline const char* NameOf(Alignment alignment)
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

inline void PrintTo(Bevel bevel, std::ostream* out)
{
    *out << NameOf(bevel);
}

inline void PrintTo(Alignment alignment, std::ostream* out)
{
    *out << NameOf(alignment);
}

}  // namespace platform::panel

namespace qttest {

inline const QColor kCyan(0, 255, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kWhite(255, 255, 255);

inline QSize ToQRectSize(const RECT& rect)
{
    return QSize(rect.right - rect.left, rect.bottom - rect.top);
}

inline platform::WindowInfo Describe(HWND window)
{
    return platform::DescribeWindow(window).value_or(platform::WindowInfo{});
}

inline int FocusId()
{
    return Describe(platform::FocusWindow()).id;
}

inline bool Checked(int id)
{
    return Describe(Control(id)).checked;
}

// A point of an indicator inside its bevel and clear of a centred caption.
inline QColor IndicatorColour(const QImage& shot, int id)
{
    const QRect rect = RectInShot(Control(id));
    return shot.pixelColor(rect.left() + 3, rect.center().y());
}

inline bool HasDarkPixel(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() < 100) return true;
        }
    }
    return false;
}

// The radio button's round indicator at its left, without its text.
inline QImage RadioIndicator(int id)
{
    const QImage button = ShotOf(Control(id));
    return button.copy(0, 0, 12, button.height());
}

inline CWnd& ActiveWnd()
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

}  // namespace qttest
