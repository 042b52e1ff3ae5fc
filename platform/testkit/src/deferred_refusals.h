// Refusals that may come from acting too early. Input to a control that is disabled or hidden is
// refused when it is given; when earlier actions of the same step are still queued, one of them may
// be what would enable the control, and the test has put two dependent actions in one step. Such a
// refusal is held until the loop has dispatched those actions and then reported, saying whether
// the control is usable now, so the failure tells a test written too eagerly from a real refusal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <platform/types.h>

namespace testkit {

class DeferredRefusals {
public:
    // A new step: no earlier actions.
    void BeginStep(const std::string& label);
    // An action of this step that was accepted (input given, time moved).
    void NoteAction(std::string description);
    bool HasEarlierActions() const { return !earlier_actions_.empty(); }
    // "a click on control 1281, typing '5'": the actions of this step so far.
    std::string EarlierActions() const;
    // Holds the refusal of `action` on `control` until Report.
    void Defer(HWND control, std::string action, std::string refusal);
    // Reports every held refusal through `fail`, judged against the controls as they are now.
    void Report(const std::function<void(const std::string&)>& fail);

private:
    struct Held {
        std::string step;
        HWND control;
        std::string action;
        std::string refusal;
        std::string earlier;
    };
    std::string step_label_;
    std::vector<std::string> earlier_actions_;
    std::vector<Held> held_;
};

}  // namespace testkit
