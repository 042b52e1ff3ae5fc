/*
 * Builds the failure text for refused input that an earlier action of the same step might explain.
 * Accepted actions gather under the current step, and Defer copies both that list and the step's
 * label into the held refusal, so starting a new step cannot change what is reported.
 */
#include "deferred_refusals.h"

#include <utility>

#include <platform/window_view.h>

namespace testkit {
namespace {

// A control that yields no description counts as not usable, so its refusal is reported without
// the hint.
bool UsableNow(HWND control)
{
    const auto info = platform::DescribeWindow(control);
    return info && info->visible && info->enabled;
}

std::string Listed(const std::vector<std::string>& items)
{
    std::string list;
    for (const std::string& item : items) list += (list.empty() ? "" : ", ") + item;
    return list;
}

}  // namespace

void DeferredRefusals::BeginStep(const std::string& label)
{
    step_label_ = label;
    earlier_actions_.clear();
}

void DeferredRefusals::NoteAction(std::string description)
{
    earlier_actions_.push_back(std::move(description));
}

std::string DeferredRefusals::EarlierActions() const
{
    return Listed(earlier_actions_);
}

void DeferredRefusals::Defer(HWND control, std::string action, std::string refusal)
{
    held_.push_back({step_label_, control, std::move(action), std::move(refusal), EarlierActions()});
}

void DeferredRefusals::Report(const std::function<void(const std::string&)>& fail)
{
    // The list is emptied before the first call of `fail`, so a refusal is reported at most once
    // even when `fail` throws.
    std::vector<Held> held = std::exchange(held_, {});
    for (const Held& refusal : held) {
        std::string message = refusal.step + ": " + refusal.action + " refused: " + refusal.refusal;
        if (UsableNow(refusal.control)) {
            message += "; it takes input now that the earlier actions of " + refusal.step + " (" +
                       refusal.earlier +
                       ") have taken effect: a step acts and the next step sees the outcome, so give "
                       "this input in a later step";
        }
        fail(message);
    }
}

}  // namespace testkit
