// Measuring monitoring ticks inside a dialog's own modal loop on the headless driver.
//
// Each iteration is one pass of the loop from idle to idle: the driver's idle handler moves the
// virtual clock to the monitoring timer's due time and returns; the loop fires the timer, paints
// what the tick marked and releases the tick's temporary window objects. Timing and allocation
// counting start and stop inside the idle handler, so no scripting runs inside the measured part.
#pragma once

#include <cstdint>
#include <functional>

#include <benchmark/benchmark.h>

#include <platform/dialog.h>

#include "headless_run.h"

namespace bench {

struct TickChecks {
    std::function<std::uint64_t()> reads;                      // the host's monitoring reads so far
    std::function<bool(std::uint64_t reads)> shows_last_read;  // the indicators follow the last read
    std::function<void()> prepare;                             // at the first idle, untimed; may be empty
};

// Runs `dialog` modally and measures its ticks; closes it with IDCANCEL when the benchmark is done,
// after checking that every iteration made exactly one read and that the screen shows the last one.
// Reports allocs_per_tick.
void MeasureTicks(benchmark::State& state, HeadlessRun& run, CDialog& dialog, const TickChecks& checks);

// Checks the dialog's last tick (`ticks` of them made), then closes it as Esc does (monitoring
// stops first). Should the loop go idle once more all the same, it ends the run directly.
void CheckAndClose(benchmark::State& state, CDialog& dialog, const TickChecks& checks, std::uint64_t ticks,
                   bool& closed);

}  // namespace bench
