// When a planned screenshot is due, and the closing of the windows after it.
//
// The driver counts the waits that ended because their deadline came (a timer became due: a
// tick). Once the plan's number of ticks has passed, the next wait takes the picture first: by
// then the layer has dispatched the tick and painted. Closing afterwards acts on the innermost
// window, one window per wait, until none is left or the layer refuses.
#pragma once

#include <optional>
#include <string>

#include "qtdriver/qt_driver.h"

namespace platform::qt {

class ScreenshotSchedule {
public:
    void Plan(ScreenshotPlan plan);

    void CountTick() { ++ticks_; }
    bool Due() const { return plan_ && !outcome_ && ticks_ >= plan_->after_ticks; }
    const std::string& Path() const { return plan_->path; }  // only while a plan is set
    void Taken(std::string error);
    const std::optional<std::string>& Outcome() const { return outcome_; }

    // Whether windows remain to be closed.
    bool Closing() const { return closing_; }
    // Closes the innermost window through the input path; stops when none is left, when the
    // layer refuses, or after a bound on the attempts (a window that never goes away).
    void CloseInnermost();

private:
    std::optional<ScreenshotPlan> plan_;
    std::optional<std::string> outcome_;
    int ticks_ = 0;
    bool closing_ = false;
    int close_attempts_ = 0;
};

}  // namespace platform::qt
