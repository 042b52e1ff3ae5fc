#include "hostapp/driver_choice.h"

namespace hostapp {

namespace {

bool HeadlessViewAsked(const HostOptions& options)
{
    return options.view == ViewRequest::Picture || options.view == ViewRequest::Lines;
}

DriverKind TerminalAsked(const HostOptions& options, TerminalSupport terminal)
{
    if (!options.script_path.empty())
        throw OptionsError("--script runs on the headless driver; it does not go with --driver terminal");
    if (!options.screenshot_path.empty())
        throw OptionsError("--screenshot pictures Qt windows; it does not go with --driver terminal");
    if (HeadlessViewAsked(options))
        throw OptionsError("--view shows a headless run; it does not go with --driver terminal");
    if (!terminal.built) {
        throw OptionsError(
            "--driver terminal: this build has no terminal driver (its module, platform_terminal_driver.so, "
            "is "
            "not beside nettest-host)");
    }
    if (!terminal.on_terminal)
        throw OptionsError("--driver terminal: standard input and output are not a terminal");
    return DriverKind::Terminal;
}

}  // namespace

DriverKind ChooseDriver(const HostOptions& options, bool qt_built, bool display_present,
                        TerminalSupport terminal)
{
    if (options.driver == DriverRequest::Terminal) return TerminalAsked(options, terminal);
    // The options refuse --driver qt with a script; the script's pictures are drawn apart.
    if (!options.script_path.empty()) return DriverKind::Headless;
    if (!options.screenshot_path.empty()) {
        if (!qt_built) throw OptionsError("--screenshot: this build has no Qt driver to draw the picture");
        return display_present ? DriverKind::Qt : DriverKind::QtOffscreen;
    }
    switch (options.driver) {
        case DriverRequest::Headless:
            return DriverKind::Headless;
        case DriverRequest::Qt:
            if (!qt_built) {
                throw OptionsError(
                    "--driver qt: this build has no Qt driver (its module, platform_qt_driver.so, is not "
                    "beside "
                    "nettest-host)");
            }
            if (!display_present) throw OptionsError("--driver qt: there is no display to open a window on");
            return DriverKind::Qt;
        case DriverRequest::Terminal:
        case DriverRequest::Automatic:
            break;
    }
    if (qt_built && display_present) return DriverKind::Qt;
    if (terminal.built && terminal.on_terminal && !HeadlessViewAsked(options)) return DriverKind::Terminal;
    return DriverKind::Headless;
}

}  // namespace hostapp
