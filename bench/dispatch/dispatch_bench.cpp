// Message dispatch and contained-control properties in a dialog of the layer.
//
// Command: SendMessage of WM_COMMAND with BN_CLICKED to a CDialog subclass whose map (ten
// entries, as long as the Network test dialog's) links to its base class's map (two entries),
// then on to CDialog's, CWnd's and the root. The argument says where the click's entry is: in
// the dialog's own map (found at its last entry: own_map), in the base class's map (after the
// whole first map: base_map), or in none (the whole chain, then the default processing: no_map).
//
// GetDlgItemSetProperty: the dialog looks a panel up by id and sets its background colour, as a
// monitoring tick does for each station indicator: the dialog's first child (first_child), or its
// last, behind as many siblings as the Network test dialog's last station indicator has
// (last_child). GetDlgItem and SetProperty measure the two halves alone.
//
// Each benchmark runs inside the dialog's modal loop, in one idle call of the headless driver,
// and reports allocs_per_op: heap allocations per iteration.
#include <cstdint>
#include <functional>
#include <optional>

#include <benchmark/benchmark.h>

#include <panel/registration.h>
#include <platform/app.h>
#include <platform/control_container.h>
#include <platform/dialog.h>
#include <platform/styles.h>
#include <platform/window_view.h>

#include "allocation_counter.h"
#include "dispatch_ids.h"
#include "headless_run.h"

namespace {

// The base class: two entries of its own.
class BaseDialog : public CDialog {
public:
    BaseDialog() : CDialog(IDD_DISPATCH) {}

    std::uint64_t base_clicks = 0;

protected:
    afx_msg void OnBaseButton() { ++base_clicks; }
    afx_msg void OnOtherButton9() {}

    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(BaseDialog, CDialog)
    ON_BN_CLICKED(IDC_OTHER_BUTTON9, OnOtherButton9)
    ON_BN_CLICKED(IDC_BASE_BUTTON, OnBaseButton)
END_MESSAGE_MAP()
// clang-format on

// The dialog: ten entries, the clicked one last.
class ClickDialog final : public BaseDialog {
public:
    std::uint64_t derived_clicks = 0;

protected:
    afx_msg void OnTimer(UINT /*nIDEvent*/) {}
    afx_msg void OnOther() {}
    afx_msg void OnDerivedButton() { ++derived_clicks; }

    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(ClickDialog, BaseDialog)
    ON_WM_TIMER()
    ON_BN_CLICKED(IDC_OTHER_BUTTON1, OnOther)
    ON_BN_CLICKED(IDC_OTHER_BUTTON2, OnOther)
    ON_BN_CLICKED(IDC_OTHER_BUTTON3, OnOther)
    ON_BN_CLICKED(IDC_OTHER_BUTTON4, OnOther)
    ON_BN_CLICKED(IDC_OTHER_BUTTON5, OnOther)
    ON_BN_CLICKED(IDC_OTHER_BUTTON6, OnOther)
    ON_BN_CLICKED(IDC_OTHER_BUTTON7, OnOther)
    ON_BN_CLICKED(IDC_OTHER_BUTTON8, OnOther)
    ON_BN_CLICKED(IDC_DERIVED_BUTTON, OnDerivedButton)
END_MESSAGE_MAP()
// clang-format on

// Runs `body` in the dialog's first idle, counting its allocations, then ends the dialog.
void RunInDialog(benchmark::State& state, const std::function<void(ClickDialog&)>& body)
{
    bench::HeadlessRun run;
    ClickDialog dialog;
    bench::AllocationCounter::Reset();
    run.driver.SetIdleHandler([&](std::optional<platform::Milliseconds>) {
        {
            const bench::CountingAllocations counting;
            body(dialog);
        }
        dialog.EndDialog(IDCANCEL);
    });
    if (dialog.DoModal() != IDCANCEL && !state.error_occurred()) {
        state.SkipWithError(("the dialog did not run: " + platform::LastDialogFailure()).c_str());
    }
    state.counters["allocs_per_op"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCounter::Count()), benchmark::Counter::kAvgIterations);
}

enum class Entry { Derived, Base, Unmapped };

void BM_Command(benchmark::State& state, Entry entry)
{
    const int id = entry == Entry::Derived ? IDC_DERIVED_BUTTON
                   : entry == Entry::Base  ? IDC_BASE_BUTTON
                                           : IDC_UNMAPPED_BUTTON;
    RunInDialog(state, [&](ClickDialog& dialog) {
        const auto button = reinterpret_cast<LPARAM>(platform::FindChild(dialog.m_hWnd, id));
        const WPARAM command = MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED);
        std::uint64_t sent = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(dialog.SendMessage(WM_COMMAND, command, button));
            ++sent;
        }
        const std::uint64_t handled = entry == Entry::Derived ? dialog.derived_clicks
                                      : entry == Entry::Base  ? dialog.base_clicks
                                                              : sent;
        if (handled != sent || (entry != Entry::Derived && dialog.derived_clicks != 0) ||
            (entry != Entry::Base && dialog.base_clicks != 0)) {
            state.SkipWithError("a click reached the wrong handler");
        }
    });
}

// Cyan and red in turn, as a station's state flips.
COLORREF NextColour(COLORREF colour)
{
    return colour == 0xFFFF00 ? 0x0000FF : 0xFFFF00;
}

bool PanelShows(const CWnd& dialog, int id, COLORREF colour)
{
    const platform::ContainedControl* panel = platform::ControlOf(platform::FindChild(dialog.m_hWnd, id));
    return panel != nullptr && panel->Appearance().back_colour == colour;
}

void BM_GetDlgItemSetProperty(benchmark::State& state, int id)
{
    RunInDialog(state, [&](ClickDialog& dialog) {
        COLORREF colour = 0xFFFF00;
        for (auto _ : state) {
            colour = NextColour(colour);
            dialog.GetDlgItem(id)->SetProperty(DISPID_BACKCOLOR, VT_I4, static_cast<LONG>(colour));
        }
        if (!PanelShows(dialog, id, colour)) {
            state.SkipWithError("the panel does not show the colour set last");
        }
    });
}

void BM_GetDlgItem(benchmark::State& state, int id)
{
    RunInDialog(state, [&](ClickDialog& dialog) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(dialog.GetDlgItem(id));
        }
        if (dialog.GetDlgItem(id) == nullptr) {
            state.SkipWithError("the panel is missing");
        }
    });
}

void BM_SetProperty(benchmark::State& state, int id)
{
    RunInDialog(state, [&](ClickDialog& dialog) {
        CWnd* const panel = dialog.GetDlgItem(id);
        COLORREF colour = 0xFFFF00;
        for (auto _ : state) {
            colour = NextColour(colour);
            panel->SetProperty(DISPID_BACKCOLOR, VT_I4, static_cast<LONG>(colour));
        }
        if (!PanelShows(dialog, id, colour)) {
            state.SkipWithError("the panel does not show the colour set last");
        }
    });
}

BENCHMARK_CAPTURE(BM_Command, own_map, Entry::Derived);
BENCHMARK_CAPTURE(BM_Command, base_map, Entry::Base);
BENCHMARK_CAPTURE(BM_Command, no_map, Entry::Unmapped);
BENCHMARK_CAPTURE(BM_GetDlgItemSetProperty, first_child, IDC_PANEL_FIRST);
BENCHMARK_CAPTURE(BM_GetDlgItemSetProperty, last_child, IDC_PANEL_LAST);
BENCHMARK_CAPTURE(BM_GetDlgItem, first_child, IDC_PANEL_FIRST);
BENCHMARK_CAPTURE(BM_GetDlgItem, last_child, IDC_PANEL_LAST);
BENCHMARK_CAPTURE(BM_SetProperty, first_child, IDC_PANEL_FIRST);
BENCHMARK_CAPTURE(BM_SetProperty, last_child, IDC_PANEL_LAST);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const CWinApp application;
    AfxEnableControlContainer();
    platform::panel::RegisterPanelControl();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
