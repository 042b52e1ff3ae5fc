/*
 * Paints the visible top-level windows into one image and saves it. ShownWindows keeps the order
 * of TopLevelWindows, which becomes the painting order. ComposeScreenshot sizes the image to the
 * union of their places, and WriteScreenshot turns a null image or a failed write into an error
 * text.
 */
#include "screenshot.h"

#include <QImageWriter>
#include <QPainter>

#include <vector>

#include <platform/window_view.h>

#include "qt_values.h"
#include "top_level_view.h"

namespace platform::qt {

namespace {

struct Shown {
    TopLevelView* view;
    QRect place;  // the layer's rectangle, in screen coordinates
};

std::vector<Shown> ShownWindows(const ViewOfWindow& view_of)
{
    std::vector<Shown> shown;
    for (HWND window : TopLevelWindows()) {
        const std::optional<WindowInfo> info = DescribeWindow(window);
        TopLevelView* view = view_of(window);
        if (info && info->visible && view != nullptr) shown.push_back({view, ToQRect(info->pixels)});
    }
    return shown;
}

}  // namespace

QImage ComposeScreenshot(const ViewOfWindow& view_of)
{
    const std::vector<Shown> shown = ShownWindows(view_of);
    if (shown.empty()) return {};
    QRect bounds;
    // Places (100, 50) sized 200x100 and (250, 100) sized 100x100 unite to (100, 50) sized
    // 250x150; the second is then drawn at (150, 50).
    for (const Shown& window : shown) bounds |= window.place;
    QImage image(bounds.size(), QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, and the windows may leave parts of the bounds
    // uncovered.
    image.fill(Qt::darkGray);
    QPainter painter(&image);
    for (const Shown& window : shown) {
        const QPoint at = window.place.topLeft() - bounds.topLeft();
        window.view->render(&painter, at, QRegion(), QWidget::DrawWindowBackground);
        // The edge a window frame would give, so that a box over its dialog stands out.
        painter.setPen(Qt::darkGray);
        // A one-pixel outline reaches one pixel past the rectangle's size, so the rectangle
        // shrinks by one to stay within the window's place.
        painter.drawRect(QRect(at, window.place.size()).adjusted(0, 0, -1, -1));
    }
    return image;
}

std::string WriteScreenshot(const ViewOfWindow& view_of, const std::string& path)
{
    const QImage image = ComposeScreenshot(view_of);
    if (image.isNull()) return "no window is shown";
    QImageWriter writer(ToQString(path), "png");
    if (!writer.write(image)) return "cannot write " + path + ": " + writer.errorString().toStdString();
    return {};
}

}  // namespace platform::qt
