// The dialog's one timer: identifier 2, 1000 ms, no callback. It is armed only while monitoring
// runs, and each expiry is one monitoring tick.
#pragma once

#include <platform/types.h>

namespace nettest {

inline constexpr UINT_PTR kMonitorTimerId = 2;
inline constexpr UINT kMonitorPeriodMs = 1000;

}  // namespace nettest
