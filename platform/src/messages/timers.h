// Timers per window and identifier, on the layer's clock (CurrentClock()).
//
// Arming an armed timer restarts it from now; disarming an unarmed one is harmless and answers
// false. A due timer is fired only when the loop has nothing else to do (see modal_loop.h), the
// earliest due first, and is then due again one period after it fired.
#pragma once

#include <optional>

#include "platform/clock.h"
#include "platform/types.h"

namespace platform::detail {

using TimerCallback = void (*)(HWND, UINT, UINT_PTR, DWORD);

bool ArmTimer(HWND window, UINT_PTR id, UINT period_ms, TimerCallback callback);
bool DisarmTimer(HWND window, UINT_PTR id);
void DisarmTimersOf(HWND window);
std::optional<Milliseconds> EarliestTimerDue();
// Fires the earliest timer that is due now (WM_TIMER, or its callback); false when none is due.
bool FireDueTimer();

}  // namespace platform::detail
