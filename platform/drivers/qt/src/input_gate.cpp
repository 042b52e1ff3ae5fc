/*
 * Delivers a person's inputs or queues them, so that at most one a turn reaches the layer. Submit
 * delivers at once or appends to kept_, and StartTurn, which must open each turn, drains kept_
 * from the front. A press only records its control in pressed_; the release after it decides
 * whether a click results.
 */
#include "input_gate.h"

#include <algorithm>

#include <platform/input.h>

#include "hit_test.h"
#include "key_input.h"

namespace platform::qt {

void InputGate::Submit(PendingInput input)
{
    if (delivered_this_turn_) {
        kept_.push_back(std::move(input));
        return;
    }
    // StartTurn leaves inputs in kept_ only with the flag set, so a new input cannot overtake a
    // kept one here.
    delivered_this_turn_ = Deliver(input);
}

bool InputGate::StartTurn()
{
    delivered_this_turn_ = false;
    while (!delivered_this_turn_ && !kept_.empty()) {
        const PendingInput input = std::move(kept_.front());
        kept_.pop_front();
        delivered_this_turn_ = Deliver(input);
    }
    return delivered_this_turn_;
}

void InputGate::Forget(HWND top_level)
{
    std::erase_if(kept_, [top_level](const PendingInput& input) { return input.top_level == top_level; });
}

bool InputGate::Deliver(const PendingInput& input)
{
    switch (input.kind) {
        case PendingInput::Kind::Press:
            pressed_ = ClickableChildAt(input.top_level, input.point);
            return false;
        case PendingInput::Kind::Release: {
            const HWND pressed = pressed_;
            // Cleared before any return, so a release elsewhere leaves no old press for a later
            // release to match.
            pressed_ = nullptr;
            // A click is a press and a release on the same control, as a button takes it.
            if (pressed == nullptr || ClickableChildAt(input.top_level, input.point) != pressed) return false;
            if (input.caret >= 0) {
                input::ClickAt(pressed, input.caret);
            } else {
                input::Click(pressed);
            }
            return true;
        }
        case PendingInput::Kind::Key:
            return DeliverKey(input.key, input.modifiers, input.text);
        case PendingInput::Kind::Close:
            input::CloseBox(input.top_level);
            return true;
    }
    return false;
}

}  // namespace platform::qt
