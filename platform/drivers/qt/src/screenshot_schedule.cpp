#include "screenshot_schedule.h"

#include <platform/input.h>
#include <platform/window_view.h>

namespace platform::qt {

namespace {

// Each window needs one attempt; a few more allow for a dialog that opens a message box on close.
constexpr int kMostCloseAttempts = 16;

}  // namespace

void ScreenshotSchedule::Plan(ScreenshotPlan plan)
{
    plan_ = std::move(plan);
    outcome_.reset();
    ticks_ = 0;
    closing_ = false;
    close_attempts_ = 0;
}

void ScreenshotSchedule::Taken(std::string error)
{
    outcome_ = std::move(error);
    closing_ = plan_ && plan_->close_afterwards;
}

void ScreenshotSchedule::CloseInnermost()
{
    const HWND innermost = ActiveModalWindow();
    if (innermost == nullptr || ++close_attempts_ > kMostCloseAttempts) {
        closing_ = false;
        return;
    }
    if (input::CloseBox(innermost)) return;
    if (!input::PressKey(input::Key::Escape)) closing_ = false;
}

}  // namespace platform::qt
