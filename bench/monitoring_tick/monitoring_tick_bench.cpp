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
// StationCalls: only the calls a tick makes for its 64 stations, made on the real dialog in its
// loop: GetDlgItem, the fore colour (black again) and a back colour that flips, 64 times. No
// timer, read, label or paint: what any tick through these calls costs at least.
//
// RawWork: what a tick must do, done on plain arrays: the baseline of MonitoringTick, whose
// ratio to it the run prints at its end.
//
// TickScaling_Siblings / _Timers / _Windows: the tick with 43 to 4000 filler labels before the
// 64 indicators (a dialog of this benchmark that ticks as the Network test dialog does), with 1 to
// 1000 armed timers, and with 10 to 100000 other windows; flat is what they should be.
//
// DialogStartUp: from the factory call to the dialog's first idle moment.
//
// The tick benchmarks report allocs_per_tick: heap allocations per tick, counted only while the
// tick runs. The argument station_type is the module's station type: 1 writes two labels per
// tick, 5 (remote master) also writes the remote master status.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
#include "ratio_reporter.h"
#include "sibling_dialog.h"
#include "tick_run.h"

namespace {

using namespace std::chrono_literals;

constexpr UINT_PTR kMonitorTimer = 2;
constexpr int kStations = 64;
constexpr COLORREF kLinkingCyan = 0xFFFF00;
constexpr COLORREF kStoppedRed = 0x0000FF;
constexpr UINT_PTR kFirstOtherTimer = 100;  // timers of the scaling runs beside the monitoring timer
constexpr UINT kHolderId = 9000;            // the hidden window that holds the scaling runs' windows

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

bench::TickChecks ChecksOf(const bench::BenchHost& host, const CWnd& dialog,
                           std::function<void()> prepare = {})
{
    return bench::TickChecks{
        [&host] { return host.reads(); },
        [&dialog](std::uint64_t reads) { return IndicatorsFollowTheHost(dialog, reads); },
        std::move(prepare)};
}

// The real dialog's tick; `prepare` runs in its loop before the first measured tick.
void MeasureRealTicks(benchmark::State& state, std::uint16_t station_type,
                      const std::function<void(CWnd&)>& prepare)
{
    bench::HeadlessRun run;
    bench::BenchHost host(station_type);
    const std::unique_ptr<GCNetNwTestDlg_Abstruct> dialog = host_process->MakeDialog(host);
    if (!dialog) {
        state.SkipWithError("the component made no dialog");
        return;
    }
    CWnd& window = *dialog;
    bench::MeasureTicks(state, run, *dialog,
                        ChecksOf(host, window, prepare ? [&] { prepare(window); } : std::function<void()>{}));
}

void BM_MonitoringTick(benchmark::State& state)
{
    MeasureRealTicks(state, static_cast<std::uint16_t>(state.range(0)), {});
}

// The work a tick must do, on plain arrays: copy the snapshot, store the 64 fore and back colours
// and write the three labels (the remote master's only for station type 5) from texts at hand.
void BM_RawWork(benchmark::State& state)
{
    const bench::BenchHost host(static_cast<std::uint16_t>(state.range(0)));
    const bool remote_master = state.range(0) == 5;
    MonitorData snapshots[2]{};
    for (int phase = 0; phase < 2; ++phase) {
        snapshots[phase].hostLinkState = 1;
        for (int station = 0; station < kStations; ++station) {
            snapshots[phase].stationState[station] = static_cast<std::uint16_t>((station + phase) % 2);
        }
    }
    const std::string host_texts[2] = {"Not linking", "Linking..."};
    const std::string remote_texts[4] = {"Remote master: running", "Remote master: standby",
                                         "Remote master: stopped", "Remote master: error"};
    const std::string monitoring = "Monitoring";
    struct Screen {
        COLORREF fore[kStations];
        COLORREF back[kStations];
        std::string host_status;
        std::string remote_status;
        std::string monitor_status;
    } screen{};
    screen.host_status.reserve(64);
    screen.remote_status.reserve(64);
    screen.monitor_status.reserve(64);
    std::uint64_t reads = 0;
    bench::AllocationCounter::Reset();
    bench::AllocationCounter::Start();
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        MonitorData snapshot;
        std::memcpy(&snapshot, &snapshots[reads++ % 2], sizeof snapshot);
        benchmark::DoNotOptimize(&snapshot);
        screen.host_status.assign(host_texts[snapshot.hostLinkState == 1 ? 1 : 0]);
        for (int station = 0; station < kStations; ++station) {
            screen.fore[station] = 0x000000;
            if (snapshot.stationState[station] == 0) screen.back[station] = kLinkingCyan;
            if (snapshot.stationState[station] == 1) screen.back[station] = kStoppedRed;
        }
        if (remote_master) screen.remote_status.assign(remote_texts[snapshot.remoteMasterState % 4]);
        screen.monitor_status.assign(monitoring);
        benchmark::DoNotOptimize(&screen);
        benchmark::ClobberMemory();
    }
    bench::AllocationCounter::Stop();
    ReportAllocations(state);
}

// The tick with N filler labels before the 64 panels (43 as in the Network test dialog).
void BM_TickScaling_Siblings(benchmark::State& state)
{
    bench::HeadlessRun run;
    bench::BenchHost host(1);
    bench::SiblingDialog dialog(static_cast<int>(state.range(0)), host, 1);
    bench::MeasureTicks(state, run, dialog, ChecksOf(host, dialog));
}

// The real tick with N armed timers: the monitoring timer and N - 1 others of the dialog that
// fall due long after the run.
void BM_TickScaling_Timers(benchmark::State& state)
{
    const auto others = static_cast<UINT_PTR>(state.range(0) - 1);
    MeasureRealTicks(state, 1, [others](CWnd& dialog) {
        constexpr UINT kFarAway = 0x7FFFFFFF;  // about 24 days of virtual time
        for (UINT_PTR id = 0; id < others; ++id) dialog.SetTimer(kFirstOtherTimer + id, kFarAway, nullptr);
    });
}

// The real tick with N other windows: hidden labels in a hidden holder inside the dialog.
void BM_TickScaling_Windows(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<std::unique_ptr<CWnd>> windows;
    MeasureRealTicks(state, 1, [&windows, count](CWnd& dialog) {
        windows.reserve(count + 1);
        const RECT place{0, 0, 1, 1};
        auto& holder = windows.emplace_back(std::make_unique<CWnd>());
        holder->Create("STATIC", "", WS_CHILD, place, &dialog, kHolderId);
        for (std::size_t i = 0; i < count; ++i) {
            windows.emplace_back(std::make_unique<CWnd>())
                ->Create("STATIC", "", WS_CHILD | WS_VISIBLE, place, holder.get(), 1);
        }
    });
}

// From the factory call to the dialog's first idle moment: built, initialised, shown and painted.
void BM_DialogStartUp(benchmark::State& state)
{
    bench::HeadlessRun run;
    bench::BenchHost host(1);
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        const auto start = std::chrono::steady_clock::now();
        const std::unique_ptr<GCNetNwTestDlg_Abstruct> dialog = host_process->MakeDialog(host);
        if (!dialog) {
            state.SkipWithError("the component made no dialog");
            return;
        }
        run.driver.SetIdleHandler([&](std::optional<platform::Milliseconds>) {
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            dialog->EndDialog(IDCANCEL);
        });
        RunDialog(state, *dialog);
    }
    run.driver.SetIdleHandler({});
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
    const bench::TickChecks checks = ChecksOf(host, *dialog);
    bench::AllocationCounter::Reset();
    bool closed = false;
    run.driver.SetIdleHandler([&](std::optional<platform::Milliseconds>) {
        if (closed) {
            bench::CheckAndClose(state, *dialog, checks, 0, closed);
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
        bench::CheckAndClose(state, *dialog, checks, ticks, closed);
    });
    RunDialog(state, *dialog);
    ReportAllocations(state);
}

// The calls of a tick's station loop alone, on the real dialog, measured inside its loop.
void BM_StationCalls(benchmark::State& state)
{
    bench::HeadlessRun run;
    bench::BenchHost host(1);
    const std::unique_ptr<GCNetNwTestDlg_Abstruct> dialog = host_process->MakeDialog(host);
    if (!dialog) {
        state.SkipWithError("the component made no dialog");
        return;
    }
    bench::AllocationCounter::Reset();
    std::uint64_t rounds = 0;
    run.driver.SetIdleHandler([&](std::optional<platform::Milliseconds>) {
        bench::AllocationCounter::Start();
        for (auto _ : state) {
            ++rounds;
            for (int station = 0; station < kStations; ++station) {
                CWnd* indicator = dialog->GetDlgItem(IDC_NETTEST_STATION1 + station);
                indicator->SetProperty(DISPID_FORECOLOR, VT_I4, 0);
                indicator->SetProperty(DISPID_BACKCOLOR, VT_I4,
                                       static_cast<LONG>(ExpectedBackColour(rounds, station)));
            }
        }
        bench::AllocationCounter::Stop();
        if (!IndicatorsFollowTheHost(*dialog, rounds)) {
            state.SkipWithError("an indicator does not show the colour set last");
        }
        dialog->EndDialog(IDCANCEL);
    });
    RunDialog(state, *dialog);
    run.driver.SetIdleHandler({});
    ReportAllocations(state);
}

BENCHMARK(BM_MonitoringTick)->ArgName("station_type")->Arg(1)->Arg(5);
BENCHMARK(BM_StationCalls);
BENCHMARK(BM_RawWork)->ArgName("station_type")->Arg(1)->Arg(5);
BENCHMARK(BM_TimerMessage)->ArgName("station_type")->Arg(1)->Arg(5);
BENCHMARK(BM_TickScaling_Siblings)->ArgName("siblings")->Arg(43)->Arg(200)->Arg(1000)->Arg(4000);
BENCHMARK(BM_TickScaling_Timers)->ArgName("timers")->Arg(1)->Arg(100)->Arg(1000);
BENCHMARK(BM_TickScaling_Windows)->ArgName("windows")->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(BM_DialogStartUp)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
        bench::RunWithRatios({
            {"tick / raw work, station type 1", "BM_MonitoringTick/station_type:1",
             "BM_RawWork/station_type:1"},
            {"tick / raw work, station type 5", "BM_MonitoringTick/station_type:5",
             "BM_RawWork/station_type:5"},
            {"station calls alone / raw work", "BM_StationCalls", "BM_RawWork/station_type:1"},
            {"4000 / 43 siblings", "BM_TickScaling_Siblings/siblings:4000",
             "BM_TickScaling_Siblings/siblings:43"},
            {"1000 / 1 timers", "BM_TickScaling_Timers/timers:1000", "BM_TickScaling_Timers/timers:1"},
            {"100000 / 10 windows", "BM_TickScaling_Windows/windows:100000",
             "BM_TickScaling_Windows/windows:10"},
        });
        host_process = nullptr;
    } catch (const platform::ModuleError& error) {
        std::fprintf(stderr, "monitoring_tick_bench: %s\n", error.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
