#include "top_level_view.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QWindow>

#include <platform/styles.h>
#include <platform/window_view.h>

#include "hit_test.h"
#include "input_gate.h"
#include "qt_values.h"
#include "window_painter.h"

namespace platform::qt {

class TopLevelView::HandlingScope {
public:
    explicit HandlingScope(TopLevelView& view) : view_(view) { ++view_.handling_events_; }
    ~HandlingScope() { --view_.handling_events_; }
    HandlingScope(const HandlingScope&) = delete;
    HandlingScope& operator=(const HandlingScope&) = delete;

private:
    TopLevelView& view_;
};

TopLevelView::TopLevelView(HWND window, QStyle& style, InputGate& input)
    : window_(window), style_(style), input_(input)
{
    setStyle(&style);
    setPalette(style.standardPalette());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);  // every paint fills what it covers
}

void TopLevelView::Sync(const WindowInfo& info, TopLevelView* owner_view)
{
    if (!flags_applied_) ApplyWindowFlags(info.style, info.kind == WindowKind::MessageBox);
    // A message box's text is its message; its caption is apart.
    const QString title = ToQString(info.kind == WindowKind::MessageBox ? info.caption : info.text);
    if (windowTitle() != title) setWindowTitle(title);
    ApplyGeometry(ToQRect(info.pixels));
    setEnabled(info.enabled);
    if (owner_view != nullptr && windowHandle() != nullptr && owner_view->windowHandle() != nullptr)
        windowHandle()->setTransientParent(owner_view->windowHandle());
    if (info.visible != isVisible()) setVisible(info.visible);
    if (info.visible) ActivateIfModal();
    update();
}

void TopLevelView::ApplyWindowFlags(DWORD style, bool message_box)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if ((style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
    if ((style & WS_SYSMENU) != 0 || message_box)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    // The native window exists from here on, so that an owned window can name its owner.
    winId();
    flags_applied_ = true;
}

namespace {

// Qt's offscreen platform has no window manager: nothing to hint a fixed size to, or to raise a
// window in; asking anyway only makes it print warnings.
bool WithoutWindowManager()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

}  // namespace

void TopLevelView::ApplyGeometry(const QRect& client)
{
    const QSize size = client.size().expandedTo(QSize(1, 1));
    if (WithoutWindowManager()) {
        if (this->size() != size) resize(size);
    } else if (this->size() != size || minimumSize() != size) {
        setFixedSize(size);
    }
    if (pos() != client.topLeft()) move(client.topLeft());
}

void TopLevelView::ActivateIfModal()
{
    if (ActiveModalWindow() != window_ || isActiveWindow() || WithoutWindowManager()) return;
    raise();
    activateWindow();
}

bool TopLevelView::event(QEvent* event)
{
    // A disabled window still passes input on: the layer judges each input when it is handed on,
    // and by then the window may take input again (a key typed right after a message box's answer).
    if (!isEnabled()) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                mousePressEvent(static_cast<QMouseEvent*>(event));
                return true;
            case QEvent::MouseButtonRelease:
                mouseReleaseEvent(static_cast<QMouseEvent*>(event));
                return true;
            case QEvent::KeyPress:
                keyPressEvent(static_cast<QKeyEvent*>(event));
                return true;
            default:
                break;
        }
    }
    return QWidget::event(event);
}

void TopLevelView::paintEvent(QPaintEvent* event)
{
    const std::optional<WindowInfo> info = DescribeWindow(window_);
    QPainter painter(this);
    if (!info) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    PaintTopLevel(painter, style_, *this, *info, event->region());
}

void TopLevelView::mousePressEvent(QMouseEvent* event)
{
    const HandlingScope scope(*this);
    if (event->button() != Qt::LeftButton) return;
    input_.Submit({PendingInput::Kind::Press, window_, event->position().toPoint(), 0, {}, {}});
}

void TopLevelView::mouseReleaseEvent(QMouseEvent* event)
{
    const HandlingScope scope(*this);
    if (event->button() != Qt::LeftButton) return;
    PendingInput release{PendingInput::Kind::Release, window_, event->position().toPoint(), 0, {}, {}};
    release.caret = CaretUnder(release.point);
    input_.Submit(std::move(release));
}

int TopLevelView::CaretUnder(QPoint point) const
{
    const std::optional<WindowInfo> window = DescribeWindow(window_);
    const std::optional<WindowInfo> control = DescribeWindow(ClickableChildAt(window_, point));
    if (!window || !control || control->kind != WindowKind::Edit) return -1;
    return EditCaretAt(style_, *this, *window, *control, point);
}

void TopLevelView::keyPressEvent(QKeyEvent* event)
{
    const HandlingScope scope(*this);
    input_.Submit({PendingInput::Kind::Key, window_, {}, event->key(), event->modifiers(), event->text()});
}

void TopLevelView::closeEvent(QCloseEvent* event)
{
    const HandlingScope scope(*this);
    // The layer decides whether the window closes; it destroys it then, and the driver removes this
    // view.
    event->ignore();
    input_.Submit({PendingInput::Kind::Close, window_, {}, 0, {}, {}});
}

bool TopLevelView::focusNextPrevChild(bool /*next*/)
{
    return false;  // Tab belongs to the layer's dialog keyboard handling
}

}  // namespace platform::qt
