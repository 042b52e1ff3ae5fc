#include "window_painter.h"

#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QTextOption>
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

// A message box's layout, as the layer sizes the box: a margin all round, the icon at the top left
// and a margin's width between the icon and the message.
constexpr int kMessageBoxMargin = 12;
constexpr int kIconSize = 32;
constexpr int kIconToText = kMessageBoxMargin;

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

// Where the message goes: the layer's text area, or for a box without one the room beside the
// icon and above the buttons.
QRect TextPlace(const WindowInfo& box, int text_left)
{
    if (box.text_area.right > box.text_area.left && box.text_area.bottom > box.text_area.top)
        return ToQRect(box.text_area);
    const int width = box.pixels.right - box.pixels.left;
    const int bottom = std::max(ButtonsTop(box) - kMessageBoxMargin, kMessageBoxMargin + kIconSize);
    return QRect(QPoint(text_left, kMessageBoxMargin), QPoint(width - kMessageBoxMargin - 1, bottom - 1));
}

// The icon at the top left, the message beside it and above the buttons, whose places the layer
// gives. The layer sized the text area from the driver's own measure of the lines, wrapped at
// spaces and, for a word longer than a line, between characters: wrapping the same way here
// puts the same lines in it.
void PaintMessageBoxBody(QPainter& painter, const PaintContext& context, const WindowInfo& box)
{
    int text_left = kMessageBoxMargin;
    if (box.icon != MessageBoxIcon::None) {
        const QRect icon_place(kMessageBoxMargin, kMessageBoxMargin, kIconSize, kIconSize);
        context.style->standardIcon(PixmapOf(box.icon), nullptr, context.widget).paint(&painter, icon_place);
        text_left = icon_place.right() + 1 + kIconToText;
    }
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const PainterState state(painter);
    painter.setFont(context.font);
    painter.setPen(context.palette.color(QPalette::WindowText));
    painter.drawText(QRectF(TextPlace(box, text_left)), LinesOf(box.text), option);
}

void PaintChildren(QPainter& painter, const PaintContext& context, const WindowInfo& parent,
                   const QRegion& dirty)
{
    for (HWND handle : parent.children) {
        const std::optional<WindowInfo> child = DescribeWindow(handle);
        if (!child || !child->visible) continue;
        const QRect rect = ToQRect(child->pixels);
        if (!dirty.intersects(rect)) continue;
        PaintControl(painter, context, *child, rect);
        if (child->children.empty()) continue;
        const PainterState state(painter);
        painter.translate(rect.topLeft());
        painter.setClipRect(QRect(QPoint(0, 0), rect.size()), Qt::IntersectClip);
        PaintChildren(painter, context, *child, dirty.translated(-rect.topLeft()));
    }
}

PaintContext ContextOf(QStyle& style, const QWidget& widget, const WindowInfo& window)
{
    PaintContext context;
    context.style = &style;
    context.widget = &widget;
    context.palette = widget.palette();
    context.font = DialogFont(window.font_name, window.font_points);
    context.base_units = window.base_units;
    context.focus = FocusWindow();
    context.enter_button = EnterButton(window, context.focus);
    return context;
}

// The place of a control in its top-level window's client area.
QRect PlaceInTopLevel(const WindowInfo& control)
{
    QRect rect = ToQRect(control.pixels);
    for (std::optional<WindowInfo> parent = DescribeWindow(control.parent);
         parent && parent->parent != nullptr; parent = DescribeWindow(parent->parent)) {
        rect.translate(ToQRect(parent->pixels).topLeft());
    }
    return rect;
}

}  // namespace

int EditCaretAt(QStyle& style, const QWidget& widget, const WindowInfo& window, const WindowInfo& edit,
                QPoint point)
{
    return EditCaretAt(ContextOf(style, widget, window), edit, PlaceInTopLevel(edit), point);
}

void PaintTopLevel(QPainter& painter, QStyle& style, const QWidget& widget, const WindowInfo& window,
                   const QRegion& dirty)
{
    const PaintContext context = ContextOf(style, widget, window);

    for (const QRect& part : dirty) painter.fillRect(part, context.palette.window());
    if (window.kind == WindowKind::MessageBox) PaintMessageBoxBody(painter, context, window);
    PaintChildren(painter, context, window, dirty);
}

}  // namespace platform::qt
