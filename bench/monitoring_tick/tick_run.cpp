/*
 * Runs the benchmark from inside the dialog's idle handler, which acts as a small state machine.
 * The first idle prepares, each later one checks the tick just finished and releases the next by
 * moving the clock, and the last one hands over to CheckAndClose. The closed flag is shared by
 * both functions and tells a first closing from a repeated idle.
 */
#include "tick_run.h"

#include <optional>
#include <string>

#include <platform/styles.h>
#include <platform/window_view.h>

#include "allocation_counter.h"

namespace bench {

void CheckAndClose(benchmark::State& state, CDialog& dialog, const TickChecks& checks, std::uint64_t ticks,
                   bool& closed)
{
    if (closed) {
        state.SkipWithError("the dialog stayed open after Esc");
        dialog.EndDialog(IDCANCEL);
        return;
    }
    // Set before the message is sent, so that an idle during or after it takes the branch above
    // and ends the dialog directly.
    closed = true;
    if (!state.error_occurred()) {
        if (checks.reads() != ticks) {
            state.SkipWithError("the ticks and the host's reads differ");
        } else if (ticks > 0 && !checks.shows_last_read(ticks)) {
            state.SkipWithError("the indicators do not show the host's last snapshot");
        }
    }
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void MeasureTicks(benchmark::State& state, HeadlessRun& run, CDialog& dialog, const TickChecks& checks)
{
    AllocationCounter::Reset();
    std::uint64_t ticks = 0;  // delivered and completed
    bool prepared = false;
    bool started = false;
    bool closed = false;
    run.driver.SetIdleHandler([&](std::optional<platform::Milliseconds> deadline) {
        AllocationCounter::Stop();
        if (closed) {
            CheckAndClose(state, dialog, checks, ticks, closed);
            return;
        }
        if (!prepared) {
            prepared = true;
            if (checks.prepare) checks.prepare();
            return;  // what the preparation marked is painted before the first tick
        }
        // The first measured idle has no tick behind it. With 3 iterations, the fourth such idle
        // sees ticks == 3 and KeepRunning ends the run.
        if (started) ++ticks;
        if (checks.reads() != ticks) {
            state.SkipWithError("an iteration did not make exactly one tick");
        } else if (!deadline) {
            state.SkipWithError("the monitoring timer is not armed");
        }
        // The error test comes first, so KeepRunning is not asked again after a failure.
        if (state.error_occurred() || !state.KeepRunning()) {
            CheckAndClose(state, dialog, checks, ticks, closed);
            return;
        }
        started = true;
        run.clock.AdvanceTo(*deadline);
        AllocationCounter::Start();
    });
    if (dialog.DoModal() != IDCANCEL && !state.error_occurred()) {
        state.SkipWithError(("the dialog did not run: " + platform::LastDialogFailure()).c_str());
    }
    AllocationCounter::Stop();
    // The count grows over the whole run, and the library divides it by the iterations.
    state.counters["allocs_per_tick"] = benchmark::Counter(static_cast<double>(AllocationCounter::Count()),
                                                           benchmark::Counter::kAvgIterations);
}

}  // namespace bench
