// One monitoring tick of the Network test dialog, as a host runs it: the component loaded by path,
// the host's strings on the chain, containment with the panel control registered, the dialog in
// its modal loop on the headless driver and a virtual clock.
//
// MonitoringTick: each iteration is one pass of the dialog's own loop from idle to idle: the
// virtual clock moves to the monitoring timer's due time, the loop fires the timer (the dialog
// reads a snapshot and recolours all 64 indicators, whose states flip at every read), paints what
// the tick marked and releases the tick's temporary window objects. The iteration starts and ends
// in the driver's idle call, so it measures the loop's work and nothing of a script.
//
// TimerMessage: the timer message alone, sent straight to the dialog, without the loop's paint
// and release; the difference to MonitoringTick is what the loop adds.
//
// Both report allocs_per_tick: heap allocations per tick, counted only while the tick runs.
// The argument is the module's station type: 1 writes two labels per tick, 5 (remote master)
// also writes the remote master status.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include <nettest/factories.h>
#include <panel/registration.h>
#include <platform/app.h>
#include <platform/control_container.h>
#include <platform/module.h>
#include <platform/styles.h>
#include <platform/window_view.h>

#include <nettest/resource.h>
#include "allocation_counter.h"
#include "bench_host.h"
#include "headless_run.h"

namespace {

using namespace std::chrono_literals;

constexpr UINT_PTR kMonitorTimer = 2;
constexpr int kStations = 64;
constexpr COLORREF kLinkingCyan = 0xFFFF00;
constexpr COLORREF kStoppedRed = 0x0000FF;

// What a host sets up once per process before it runs the dialog.
class HostProcess {
public:
    HostProcess()
    {
        AfxEnableControlContainer();
        platform::panel::RegisterPanelControl();
        strings_ = platform::LoadModule(BENCH_HOST_STRINGS_PATH);
        component_ = platform::LoadModule(BENCH_COMPONENT_PATH);
        factory_ = reinterpret_cast<NetTestDialogFactory>(GetProcAddress(component_, kNetTestFactoryName));
    }
    ~HostProcess()
    {
        platform::FreeModule(component_);
        platform::FreeModule(strings_);
    }
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    // A dialog bound to `host`, started on module 1; null when the factory is missing or fails.
    std::unique_ptr<GCNetNwTestDlg_Abstruct> MakeDialog(GCTravikCommManager_Abstruct& host) const
    {
        GCNetNwTestDlg_Abstruct* made = nullptr;
        if (factory_ == nullptr || factory_(&host, nullptr, &made) == 0 || made == nullptr) {
            return nullptr;
        }
        made->SetUnitNo(0);
        return std::unique_ptr<GCNetNwTestDlg_Abstruct>(made);
    }

private:
    CWinApp app_;  // first in, last out: the wait cursor needs it while dialogs run
    HINSTANCE strings_ = nullptr;
    HINSTANCE component_ = nullptr;
    NetTestDialogFactory factory_ = nullptr;
};

const HostProcess* host_process = nullptr;

// The colour that station `station` (from 0) shows after `reads` snapshots (the host alternates).
COLORREF ExpectedBackColour(std::uint64_t reads, int station)
{
    const std::uint64_t phase = (reads - 1) % 2;
    return (static_cast<std::uint64_t>(station) + phase) % 2 == 0 ? kLinkingCyan : kStoppedRed;
}

// Whether every indicator shows what the host's last snapshot said.
bool IndicatorsFollowTheHost(const CWnd& dialog, std::uint64_t reads)
{
    if (reads == 0) {
        return false;
    }
    for (int station = 0; station < kStations; ++station) {
        const platform::ContainedControl* control =
            platform::ControlOf(platform::FindChild(dialog.m_hWnd, IDC_NETTEST_STATION1 + station));
        if (control == nullptr || control->Appearance().back_colour != ExpectedBackColour(reads, station)) {
            return false;
        }
    }
    return true;
}

// Checks the dialog's last tick, then closes it as Esc does (monitoring stops first). Should the
// loop go idle once more all the same, it ends the run directly.
void CheckAndClose(benchmark::State& state, GCNetNwTestDlg_Abstruct& dialog, const bench::BenchHost& host,
                   std::uint64_t ticks, bool& closed)
{
    if (closed) {
        state.SkipWithError("the dialog stayed open after Esc");
        dialog.EndDialog(IDCANCEL);
        return;
    }
    closed = true;
    if (!state.error_occurred()) {
        if (host.reads() != ticks) {
            state.SkipWithError("the ticks and the host's reads differ");
        } else if (ticks > 0 && !IndicatorsFollowTheHost(dialog, host.reads())) {
            state.SkipWithError("the indicators do not show the host's last snapshot");
        }
    }
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void ReportAllocations(benchmark::State& state)
{
    state.counters["allocs_per_tick"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCounter::Count()), benchmark::Counter::kAvgIterations);
}

void RunDialog(benchmark::State& state, GCNetNwTestDlg_Abstruct& dialog)
{
    if (dialog.DoModal() != IDCANCEL && !state.error_occurred()) {
        state.SkipWithError(("the dialog did not run: " + platform::LastDialogFailure()).c_str());
    }
}

void BM_MonitoringTick(benchmark::State& state)
{
    bench::HeadlessRun run;
    bench::BenchHost host(static_cast<std::uint16_t>(state.range(0)));
    const std::unique_ptr<GCNetNwTestDlg_Abstruct> dialog = host_process->MakeDialog(host);
    if (!dialog) {
        state.SkipWithError("the component made no dialog");
        return;
    }
    bench::AllocationCounter::Reset();
    std::uint64_t ticks = 0;  // delivered and completed
    bool started = false;
    bool closed = false;
    run.driver.SetIdleHandler([&](std::optional<platform::Milliseconds> deadline) {
        bench::AllocationCounter::Stop();
        if (closed) {
            CheckAndClose(state, *dialog, host, ticks, closed);
            return;
        }
        if (started) {
            ++ticks;
        }
        if (host.reads() != ticks) {
            state.SkipWithError("an iteration did not make exactly one tick");
        } else if (!deadline) {
            state.SkipWithError("the monitoring timer is not armed");
        }
        if (state.error_occurred() || !state.KeepRunning()) {
            CheckAndClose(state, *dialog, host, ticks, closed);
            return;
        }
        started = true;
        run.clock.AdvanceTo(*deadline);
        bench::AllocationCounter::Start();
    });
    RunDialog(state, *dialog);
    bench::AllocationCounter::Stop();
    ReportAllocations(state);
}

void BM_TimerMessage(benchmark::State& state)
{
    bench::HeadlessRun run;
    bench::BenchHost host(static_cast<std::uint16_t>(state.range(0)));
    const std::unique_ptr<GCNetNwTestDlg_Abstruct> dialog = host_process->MakeDialog(host);
    if (!dialog) {
        state.SkipWithError("the component made no dialog");
        return;
    }
    bench::AllocationCounter::Reset();
    bool closed = false;
    run.driver.SetIdleHandler([&](std::optional<platform::Milliseconds>) {
        if (closed) {
            CheckAndClose(state, *dialog, host, 0, closed);
            return;
        }
        std::uint64_t ticks = 0;
        bench::AllocationCounter::Start();
        for (auto _ : state) {
            run.clock.Advance(1000ms);
            dialog->SendMessage(WM_TIMER, kMonitorTimer, 0);
            ++ticks;
        }
        bench::AllocationCounter::Stop();
        CheckAndClose(state, *dialog, host, ticks, closed);
    });
    RunDialog(state, *dialog);
    ReportAllocations(state);
}

BENCHMARK(BM_MonitoringTick)->ArgName("station_type")->Arg(1)->Arg(5);
BENCHMARK(BM_TimerMessage)->ArgName("station_type")->Arg(1)->Arg(5);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    try {
        const HostProcess process;
        host_process = &process;
        benchmark::RunSpecifiedBenchmarks();
        host_process = nullptr;
    } catch (const platform::ModuleError& error) {
        std::fprintf(stderr, "monitoring_tick_bench: %s\n", error.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
