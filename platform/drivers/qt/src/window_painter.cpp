#include "window_painter.h"

#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include <algorithm>

#include "control_painter.h"
#include "dialog_font.h"
#include "painter_state.h"
#include "qt_values.h"

namespace platform::qt {

namespace {

QStyle::StandardPixmap PixmapOf(MessageBoxIcon icon)
{
    switch (icon) {
        case MessageBoxIcon::Stop:
            return QStyle::SP_MessageBoxCritical;
        case MessageBoxIcon::Question:
            return QStyle::SP_MessageBoxQuestion;
        case MessageBoxIcon::Exclamation:
            return QStyle::SP_MessageBoxWarning;
        case MessageBoxIcon::Information:
        case MessageBoxIcon::None:
            break;
    }
    return QStyle::SP_MessageBoxInformation;
}

constexpr int kMessageBoxMargin = 12;
constexpr int kIconSize = 32;

// The top of the highest button, or the bottom of the box when it has none.
int ButtonsTop(const WindowInfo& box)
{
    int top = box.pixels.bottom - box.pixels.top;
    for (HWND handle : box.children) {
        const std::optional<WindowInfo> child = DescribeWindow(handle);
        if (child && child->visible && child->kind == WindowKind::PushButton)
            top = std::min<int>(top, child->pixels.top);
    }
    return top;
}

// The icon at the top left, the message beside it and above the buttons, whose places the layer
// gives.
void PaintMessageBoxBody(QPainter& painter, const PaintContext& context, const WindowInfo& box)
{
    int text_left = kMessageBoxMargin;
    if (box.icon != MessageBoxIcon::None) {
        const QRect icon_place(kMessageBoxMargin, kMessageBoxMargin, kIconSize, kIconSize);
        context.style->standardIcon(PixmapOf(box.icon), nullptr, context.widget).paint(&painter, icon_place);
        text_left = icon_place.right() + 1;
    }
    const int width = box.pixels.right - box.pixels.left;
    const int bottom = std::max(ButtonsTop(box) - kMessageBoxMargin, kMessageBoxMargin + kIconSize);
    const QRect text_place(QPoint(text_left, kMessageBoxMargin),
                           QPoint(width - kMessageBoxMargin - 1, bottom - 1));
    painter.setFont(context.font);
    context.style->drawItemText(&painter, text_place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                context.palette, true, ToQString(box.text), QPalette::WindowText);
}

void PaintChildren(QPainter& painter, const PaintContext& context, const WindowInfo& parent,
                   const QRect& dirty)
{
    for (HWND handle : parent.children) {
        const std::optional<WindowInfo> child = DescribeWindow(handle);
        if (!child || !child->visible) continue;
        const QRect rect = ToQRect(child->pixels);
        if (!rect.intersects(dirty)) continue;
        PaintControl(painter, context, *child, rect);
        if (child->children.empty()) continue;
        const PainterState state(painter);
        painter.translate(rect.topLeft());
        painter.setClipRect(QRect(QPoint(0, 0), rect.size()), Qt::IntersectClip);
        PaintChildren(painter, context, *child, dirty.translated(-rect.topLeft()));
    }
}

}  // namespace

void PaintTopLevel(QPainter& painter, QStyle& style, const QWidget& widget, const WindowInfo& window,
                   const QRect& dirty)
{
    PaintContext context;
    context.style = &style;
    context.widget = &widget;
    context.palette = widget.palette();
    context.font = DialogFont(window.font_name, window.font_points);
    context.base_units = window.base_units;
    context.focus = FocusWindow();

    painter.fillRect(dirty, context.palette.window());
    if (window.kind == WindowKind::MessageBox) PaintMessageBoxBody(painter, context, window);
    PaintChildren(painter, context, window, dirty);
}

}  // namespace platform::qt
