// The command line of nettest-host: what to run the dialog on and how to show it.
//
// ParseOptions refuses a mistake with an OptionsError that names the option and what is wrong;
// nothing runs before the whole command line is accepted. Every option takes its value as
// "--opt value" or "--opt=value"; an empty value is refused, and "-" names standard input for
// --scenario and --script.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace hostapp {

enum class DriverRequest { Automatic, Headless, Qt, Terminal };
enum class ViewRequest { Automatic, Picture, Lines, None };

struct HostOptions {
    bool variant = false;       // run the variant dialog
    std::uint16_t unit = 0;     // the start module's index, 0 to 3
    std::string scenario_path;  // empty: the built-in scenario
    DriverRequest driver = DriverRequest::Automatic;
    ViewRequest view = ViewRequest::Automatic;
    std::string trace_path;  // empty: no trace
    std::optional<int> time_limit_seconds;
    std::string script_path;      // empty: no script
    std::string screenshot_path;  // a PNG of the windows; empty: none. Without a script the run is
                                  // in Qt windows, which close once the picture is taken; with a
                                  // script, see script_screenshots.h
    std::optional<int> screenshot_after_ticks;  // without a script: the ticks before the picture
    bool help = false;
    bool version = false;
    bool print_scenario = false;
};

class OptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `arguments` without the program name.
HostOptions ParseOptions(std::span<const char* const> arguments);

// The --help text, and the --version line.
std::string UsageText();
std::string VersionText();

}  // namespace hostapp
