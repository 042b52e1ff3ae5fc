/*
 * Wraps another driver and, whenever the loop waits for input, notes whether the dialog has
 * appeared, refreshes the view if there is one and applies the time limit. Past the limit a wait
 * asks the front window to close and returns without sleeping, so nested windows go one after
 * another.
 */
#include "hostapp/watching_driver.h"

#include <algorithm>
#include <stdexcept>

#include <platform/input.h>
#include <platform/window_view.h>

namespace hostapp {
namespace {

bool DialogVisible()
{
    for (HWND window : platform::TopLevelWindows()) {
        const std::optional<platform::WindowInfo> info = platform::DescribeWindow(window);
        if (info && info->visible && info->kind == platform::WindowKind::Dialog) return true;
    }
    return false;
}

}  // namespace

WatchingDriver::WatchingDriver(platform::Driver& inner, TerminalView* view,
                               std::optional<platform::Milliseconds> end_at)
    : ForwardingDriver(inner), view_(view), end_at_(end_at)
{
}

void WatchingDriver::WaitForInput(std::optional<platform::Milliseconds> deadline)
{
    // Once true it stays true, even after the dialog has closed.
    if (!dialog_shown_) dialog_shown_ = DialogVisible();
    if (view_ != nullptr) view_->Refresh();
    if (end_at_ && platform::CurrentClock().Now() >= *end_at_) {
        time_limit_reached_ = true;
        // The close is dispatched when this returns; the loop comes back here for the next window.
        if (!platform::input::CloseFrontWindow())
            throw std::runtime_error("the time limit has passed, but the window in front refuses to close");
        return;
    }
    // The inner wait must also end at the time limit, or a dialog without timers could sleep past
    // it.
    if (end_at_) deadline = deadline ? std::min(*deadline, *end_at_) : *end_at_;
    ForwardingDriver::WaitForInput(deadline);
}

}  // namespace hostapp
