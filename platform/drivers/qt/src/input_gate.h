// Hands a person's actions to the layer one at a time.
//
// Qt may deliver several input events in one turn of its event wait (a click and the keys typed
// after it), but the layer judges each input against its state when the input is given (is the
// control enabled, does the edit have the focus), and a click can change that state only once
// the loop has dispatched it. So the gate passes on the first input of a turn that reaches the
// layer and keeps the later ones, in order, for the following turns: each of them is judged
// after the one before has taken effect, as it would be from a person acting at that pace.
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

#include <deque>

#include <platform/types.h>

namespace platform::qt {

struct PendingInput {
    enum class Kind { Press, Release, Key, Close };
    Kind kind = Kind::Key;
    HWND top_level = nullptr;  // the window the event came to
    QPoint point;              // Press, Release: client coordinates of top_level
    int key = 0;               // Key: the Qt key, its modifiers and its text
    Qt::KeyboardModifiers modifiers;
    QString text;
    int caret = -1;  // Release on an edit: where the caret goes, as the edit is drawn
};

class InputGate {
public:
    // Passes the input on now, unless one has reached the layer in this turn already.
    void Submit(PendingInput input);
    // Begins a turn: passes on kept inputs until one reaches the layer. Answers whether one did.
    bool StartTurn();
    // Forgets what was kept for a window that is gone.
    void Forget(HWND top_level);

private:
    // Answers whether the input reached the layer (accepted or refused there).
    bool Deliver(const PendingInput& input);

    std::deque<PendingInput> kept_;
    bool delivered_this_turn_ = false;
    HWND pressed_ = nullptr;  // the control under the mouse button while it is held
};

}  // namespace platform::qt
