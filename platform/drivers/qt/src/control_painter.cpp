#include "control_painter.h"

#include <qdrawutil.h>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cstdlib>

#include "dialog_font.h"
#include "painter_state.h"
#include "qt_values.h"

namespace platform::qt {

namespace {

constexpr int kEditTextMargin = 2;  // between an edit's frame and its text
constexpr int kGroupTitlePadding = 2;
constexpr int kBevelWidth = 1;
constexpr int kCaptionSideMargin = 1;  // between the edge and a caption at one side
constexpr int kFrameWidth = 1;

bool HasFocus(const WindowInfo& control, const PaintContext& context)
{
    return control.handle != nullptr && control.handle == context.focus;
}

QPalette PaletteFor(const WindowInfo& control, const PaintContext& context)
{
    QPalette palette = context.palette;
    palette.setCurrentColorGroup(control.enabled ? QPalette::Active : QPalette::Disabled);
    return palette;
}

void InitOption(QStyleOption& option, const WindowInfo& control, const PaintContext& context,
                const QRect& rect)
{
    option.rect = rect;
    option.palette = PaletteFor(control, context);
    option.fontMetrics = QFontMetrics(context.font);
    option.direction = Qt::LeftToRight;
    option.state = QStyle::State_None;
    if (control.enabled) option.state |= QStyle::State_Enabled;
    // The layer's focus is keyboard focus: show it the way keyboard focus shows.
    if (HasFocus(control, context))
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
}

int HorizontalAlignment(TextAlignment alignment)
{
    switch (alignment) {
        case TextAlignment::Centre:
            return Qt::AlignHCenter;
        case TextAlignment::Right:
            return Qt::AlignRight;
        case TextAlignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

void PaintLabel(QPainter& painter, const PaintContext& context, const WindowInfo& label, const QRect& rect)
{
    const int flags =
        HorizontalAlignment(label.alignment) | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
    context.style->drawItemText(&painter, rect, flags, PaletteFor(label, context), label.enabled,
                                ToQString(label.text), QPalette::WindowText);
}

void PaintGroupBox(QPainter& painter, const PaintContext& context, const WindowInfo& box, const QRect& rect)
{
    // An etched frame whose top edge runs through the middle of the title's line.
    const QFontMetrics metrics(context.font);
    const QPalette palette = PaletteFor(box, context);
    qDrawShadeRect(&painter, rect.adjusted(0, metrics.height() / 2, 0, 0), palette, true, kFrameWidth, 0);

    const QString title = ToQString(box.text);
    if (title.isEmpty()) return;
    // The title interrupts the frame's top edge, one character width in from its left.
    const int indent = context.base_units.cx > 0 ? context.base_units.cx : metrics.averageCharWidth();
    const int width =
        metrics.size(Qt::TextShowMnemonic | Qt::TextSingleLine, title).width() + 2 * kGroupTitlePadding;
    QRect title_rect(rect.left() + indent, rect.top(), width, metrics.height());
    title_rect.setRight(std::min(title_rect.right(), rect.right() - indent));
    painter.fillRect(title_rect, palette.window());
    context.style->drawItemText(&painter, title_rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic,
                                palette, box.enabled, title, QPalette::WindowText);
}

void PaintPushButton(QPainter& painter, const PaintContext& context, const WindowInfo& button,
                     const QRect& rect)
{
    QStyleOptionButton option;
    InitOption(option, button, context, rect);
    option.state |= QStyle::State_Raised;
    option.text = ToQString(button.text);
    const bool marked = button.handle != nullptr && button.handle == context.enter_button;
    option.features = marked ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    context.style->drawControl(QStyle::CE_PushButton, &option, &painter, context.widget);
    // The style shows focus on a button only as the outline it also gives the default mark; a
    // focus frame inside tells them apart, as the focus frame of a radio button does.
    if (HasFocus(button, context)) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = context.style->subElementRect(QStyle::SE_PushButtonFocusRect, &option, context.widget);
        focus.backgroundColor = option.palette.color(QPalette::Button);
        context.style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, context.widget);
    }
}

void PaintCheckable(QPainter& painter, const PaintContext& context, const WindowInfo& button,
                    const QRect& rect, QStyle::ControlElement element)
{
    QStyleOptionButton option;
    InitOption(option, button, context, rect);
    option.state |= button.checked ? QStyle::State_On : QStyle::State_Off;
    option.text = ToQString(button.text);
    context.style->drawControl(element, &option, &painter, context.widget);
}

// The QString index of the character at `index`: the layer counts characters (code points),
// a QString counts UTF-16 units.
int UnitIndex(const QString& text, int index)
{
    int units = 0;
    for (int characters = 0; characters < index && units < text.size(); ++characters)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return units;
}

// Where an edit's text line lies in `area`: scrolled so that the caret stays in view, as a
// single-line edit scrolls.
QRect EditTextLine(const QFontMetrics& metrics, const QString& text, int caret_units, const QRect& area)
{
    const int caret_x = metrics.horizontalAdvance(text.left(caret_units));
    const int scroll = std::max(0, caret_x - area.width() + 1);
    return QRect(area.left() - scroll, area.top() + (area.height() - metrics.height()) / 2,
                 metrics.horizontalAdvance(text) + 1, metrics.height());
}

void PaintEditText(QPainter& painter, const PaintContext& context, const WindowInfo& edit, const QRect& area)
{
    const PainterState state(painter);
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setFont(context.font);
    const QPalette palette = PaletteFor(edit, context);
    const QFontMetrics metrics(context.font);
    const QString text = ToQString(edit.text);
    const bool focused = HasFocus(edit, context);
    const int first = UnitIndex(text, std::min(edit.selection_start, edit.selection_end));
    const int last = UnitIndex(text, std::max(edit.selection_start, edit.selection_end));
    const int caret = UnitIndex(text, edit.selection_end);

    const int caret_x = metrics.horizontalAdvance(text.left(caret));
    const QRect line = EditTextLine(metrics, text, caret, area);
    const int text_flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter.setPen(palette.color(QPalette::Text));
    painter.drawText(line, text_flags, text);

    if (focused && first != last) {
        const int left = line.left() + metrics.horizontalAdvance(text.left(first));
        const int right = line.left() + metrics.horizontalAdvance(text.left(last));
        const QRect selection(left, line.top(), right - left, line.height());
        painter.fillRect(selection, palette.highlight());
        const PainterState selected(painter);
        painter.setClipRect(selection, Qt::IntersectClip);
        painter.setPen(palette.color(QPalette::HighlightedText));
        painter.drawText(line, text_flags, text);
    }
    if (focused) painter.fillRect(QRect(line.left() + caret_x, line.top(), 1, line.height()), palette.text());
}

QStyleOptionFrame EditFrame(const PaintContext& context, const WindowInfo& edit, const QRect& rect)
{
    QStyleOptionFrame frame;
    InitOption(frame, edit, context, rect);
    frame.state |= QStyle::State_Sunken;
    frame.lineWidth = context.style->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, context.widget);
    frame.midLineWidth = 0;
    return frame;
}

QRect EditTextArea(const QStyleOptionFrame& frame, const QRect& rect)
{
    const int inset = frame.lineWidth + kEditTextMargin;
    return rect.adjusted(inset, frame.lineWidth, -inset, -frame.lineWidth);
}

void PaintEdit(QPainter& painter, const PaintContext& context, const WindowInfo& edit, const QRect& rect)
{
    const QStyleOptionFrame frame = EditFrame(context, edit, rect);
    context.style->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, context.widget);
    PaintEditText(painter, context, edit, EditTextArea(frame, rect));
}

// A raised edge is light above and on the left and dark below and on the right, as if lit from
// the top left; an inset edge the other way round.
void PaintBevel(QPainter& painter, const PaintContext& context, const QRect& rect,
                ControlAppearance::Bevel bevel)
{
    if (bevel == ControlAppearance::Bevel::None) return;
    qDrawShadePanel(&painter, rect, context.palette, bevel == ControlAppearance::Bevel::Inset, kBevelWidth);
}

int CaptionAlignment(ControlAppearance::Alignment alignment)
{
    switch (alignment) {
        case ControlAppearance::Alignment::Left:
            return Qt::AlignLeft;
        case ControlAppearance::Alignment::Right:
            return Qt::AlignRight;
        case ControlAppearance::Alignment::Centre:
            break;
    }
    return Qt::AlignHCenter;
}

// Where the caption may go: inside the edge, and for a caption at one side a little off it.
QRect CaptionArea(const QRect& rect, const ControlAppearance& look)
{
    const int edge = look.ShownBevel() == ControlAppearance::Bevel::None ? 0 : kBevelWidth;
    const int side = look.alignment == ControlAppearance::Alignment::Centre ? 0 : kCaptionSideMargin;
    return rect.adjusted(edge + side, edge, -edge - side, -edge);
}

void PaintContainedControl(QPainter& painter, const PaintContext& context, const WindowInfo& control,
                           const QRect& rect)
{
    if (!control.control) return;  // a control that describes no look shows nothing
    const ControlAppearance& look = *control.control;
    painter.fillRect(rect, ToQColor(look.back_colour));
    PaintBevel(painter, context, rect, look.ShownBevel());
    if (look.caption.empty()) return;
    // The edge frames the caption: a caption too wide for the inside is cut at the edge, never
    // drawn over it.
    const PainterState state(painter);
    const QRect inside = CaptionArea(rect, look);
    painter.setClipRect(inside, Qt::IntersectClip);
    painter.setFont(ControlQFont(look.font));
    painter.setPen(ToQColor(look.fore_colour));
    painter.drawText(inside, CaptionAlignment(look.alignment) | Qt::AlignVCenter | Qt::TextSingleLine,
                     ToQString(look.caption));
}

}  // namespace

int EditCaretAt(const PaintContext& context, const WindowInfo& edit, const QRect& rect, QPoint point)
{
    const QFontMetrics metrics(context.font);
    const QString text = ToQString(edit.text);
    const QRect line = EditTextLine(metrics, text, UnitIndex(text, edit.selection_end),
                                    EditTextArea(EditFrame(context, edit, rect), rect));
    // The character boundary nearest the point, counted in characters as the layer counts them.
    const int x = point.x() - line.left();
    int best = 0;
    int best_distance = std::abs(x);
    int characters = 0;
    for (int units = 0; units < text.size();) {
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
        ++characters;
        const int distance = std::abs(x - metrics.horizontalAdvance(text.left(units)));
        if (distance < best_distance) {
            best = characters;
            best_distance = distance;
        }
    }
    return best;
}

void PaintControl(QPainter& painter, const PaintContext& context, const WindowInfo& control,
                  const QRect& rect)
{
    const PainterState state(painter);
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(context.font);
    switch (control.kind) {
        case WindowKind::Static:
            PaintLabel(painter, context, control, rect);
            return;
        case WindowKind::GroupBox:
            PaintGroupBox(painter, context, control, rect);
            return;
        case WindowKind::PushButton:
            PaintPushButton(painter, context, control, rect);
            return;
        case WindowKind::RadioButton:
            PaintCheckable(painter, context, control, rect, QStyle::CE_RadioButton);
            return;
        case WindowKind::CheckBox:
            PaintCheckable(painter, context, control, rect, QStyle::CE_CheckBox);
            return;
        case WindowKind::Edit:
            PaintEdit(painter, context, control, rect);
            return;
        case WindowKind::ContainedControl:
            PaintContainedControl(painter, context, control, rect);
            return;
        case WindowKind::Dialog:
        case WindowKind::MessageBox:
        case WindowKind::Other:
            return;  // nothing of their own to draw inside a window
    }
}

}  // namespace platform::qt
