// The Qt window that shows one top-level window of the layer (a dialog or a message box).
//
// It holds the window's handle and nothing else of the layer's: every paint reads the records
// anew, and every click, key and close request goes through the input gate to the input path,
// which the layer accepts or refuses. Sync() brings the Qt window's caption, place, size, visibility and
// enabled state in line with the record.
#pragma once

#include <QWidget>

#include <platform/window_view.h>

class QStyle;

namespace platform::qt {

class InputGate;

class TopLevelView final : public QWidget {
public:
    TopLevelView(HWND window, QStyle& style, InputGate& input);

    HWND layer_window() const { return window_; }
    // Whether one of the view's event handlers is running now (the view must not be deleted).
    bool HandlingEvent() const { return handling_events_ > 0; }

    // `info` is the window's record; `owner_view` the view of its owner, if it has one.
    void Sync(const WindowInfo& info, TopLevelView* owner_view);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    class HandlingScope;

    void ApplyWindowFlags(DWORD style, bool message_box);
    void ApplyGeometry(const QRect& client);
    void ActivateIfModal();
    // Where a click at `point` puts the caret, when it lands on an edit; -1 elsewhere.
    int CaretUnder(QPoint point) const;

    HWND window_;
    QStyle& style_;
    InputGate& input_;
    int handling_events_ = 0;
    bool flags_applied_ = false;
};

}  // namespace platform::qt
