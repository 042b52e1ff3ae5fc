// How much processor time a window shown by the Qt driver costs while it waits.
//
//     qt_idle [seconds] [--quiet-timer]
//
// Runs a dialog for the given number of seconds (default 10) on the real clock. By default a
// one-second timer recolours an indicator and rewrites a label, as a monitoring tick does; with
// --quiet-timer the only timer is the one that ends the run, so the loop does nothing but wait.
// Prints the process's processor time (user and system, from getrusage) per second, measured from
// the end of the first second (the window is built and painted by then) to the end of the run.
// Needs a display, or QT_QPA_PLATFORM=offscreen.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <panel/registration.h>
#include <platform/app.h>
#include <platform/control_container.h>
#include <platform/dialog.h>
#include <platform/driver.h>
#include <platform/styles.h>
#include <qtdriver/qt_driver.h>

#include "qt_idle_ids.h"

namespace {

constexpr UINT_PTR kTickTimer = 1;
constexpr UINT_PTR kStartTimer = 2;
constexpr UINT_PTR kEndTimer = 3;

double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Sample {
    double processor = 0;
    std::chrono::steady_clock::time_point wall;
    static Sample Now() { return {ProcessorSeconds(), std::chrono::steady_clock::now()}; }
};

class IdleDialog : public CDialog {
public:
    IdleDialog(int seconds, bool ticking) : CDialog(IDD_IDLE), seconds_(seconds), ticking_(ticking) {}

    int ticks = 0;
    Sample start;
    Sample end;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (ticking_) SetTimer(kTickTimer, 1000, nullptr);
        SetTimer(kStartTimer, 1000, nullptr);
        SetTimer(kEndTimer, static_cast<UINT>(seconds_) * 1000, nullptr);
        return TRUE;
    }

    afx_msg void OnTimer(UINT nIDEvent)
    {
        if (nIDEvent == kStartTimer) {
            KillTimer(kStartTimer);
            start = Sample::Now();
            return;
        }
        if (nIDEvent == kEndTimer) {
            end = Sample::Now();
            EndDialog(IDOK);
            return;
        }
        ++ticks;
        CString text;
        text.Format("%d", ticks);
        SetDlgItemText(IDC_IDLE_TICKS, text);
        GetDlgItem(IDC_IDLE_LAMP)->SetProperty(DISPID_BACKCOLOR, VT_I4, ticks % 2 == 0 ? 0xFFFF00 : 0x0000FF);
    }

    DECLARE_MESSAGE_MAP()

private:
    int seconds_;
    bool ticking_;
};

BEGIN_MESSAGE_MAP(IdleDialog, CDialog)
ON_WM_TIMER()
END_MESSAGE_MAP()

}  // namespace

int main(int argc, char** argv)
{
    int seconds = 10;  // at least 2: the first second is not measured
    bool ticking = true;
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--quiet-timer") == 0) {
            ticking = false;
        } else if (const int value = std::atoi(argv[index]); value > 1) {
            seconds = value;
        } else {
            std::fprintf(stderr, "usage: %s [seconds, 2 or more] [--quiet-timer]\n", argv[0]);
            return 2;
        }
    }
    if (!platform::QtDisplayAvailable()) {
        std::fprintf(stderr, "no display: set DISPLAY or QT_QPA_PLATFORM=offscreen\n");
        return 2;
    }

    std::unique_ptr<platform::QtDriver> driver = platform::MakeQtDriver(argc, argv);
    std::optional<platform::ScopedDriver> installed(std::in_place, *driver);
    CWinApp application;
    AfxEnableControlContainer();
    platform::panel::RegisterPanelControl();

    IdleDialog dialog(seconds, ticking);
    const int result = dialog.DoModal();
    installed.reset();
    const double processor = dialog.end.processor - dialog.start.processor;
    const std::chrono::duration<double> wall = dialog.end.wall - dialog.start.wall;

    if (result != IDOK) {
        std::fprintf(stderr, "the dialog did not run (DoModal answered %d)\n", result);
        return 1;
    }
    std::printf("%s: %d ticks; measured %.2f s: processor time %.2f ms in all, %.3f ms per second\n",
                ticking ? "ticking" : "quiet", dialog.ticks, wall.count(), processor * 1e3,
                processor * 1e3 / wall.count());
    return 0;
}
