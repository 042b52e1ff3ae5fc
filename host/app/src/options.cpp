#include "hostapp/options.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace hostapp {
namespace {

class ArgumentReader {
public:
    explicit ArgumentReader(std::span<const char* const> arguments) : arguments_(arguments) {}

    bool AtEnd() const { return next_ >= arguments_.size(); }
    std::string_view Take() { return arguments_[next_++]; }

    std::string ValueOf(std::string_view option)
    {
        if (AtEnd()) throw OptionsError(std::string(option) + " needs a value");
        return std::string(Take());
    }

    long NumberOf(std::string_view option, long low, long high, const char* what)
    {
        const std::string text = ValueOf(option);
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || errno != 0 || value < low || value > high) {
            throw OptionsError(std::string(option) + " needs " + what + ", not \"" + text + "\"");
        }
        return value;
    }

private:
    std::span<const char* const> arguments_;
    std::size_t next_ = 0;
};

DriverRequest DriverNamed(const std::string& name)
{
    if (name == "headless") return DriverRequest::Headless;
    if (name == "qt") return DriverRequest::Qt;
    if (name == "terminal") return DriverRequest::Terminal;
    throw OptionsError("--driver is headless, qt or terminal, not \"" + name + "\"");
}

ViewRequest ViewNamed(const std::string& name)
{
    if (name == "picture") return ViewRequest::Picture;
    if (name == "lines") return ViewRequest::Lines;
    if (name == "none") return ViewRequest::None;
    throw OptionsError("--view is picture, lines or none, not \"" + name + "\"");
}

void CheckCombination(const HostOptions& options)
{
    const bool scripted = !options.script_path.empty();
    if (scripted && options.driver == DriverRequest::Qt) {
        throw OptionsError("--script runs on the headless driver; it does not go with --driver qt");
    }
    if (options.screenshot_after_ticks && options.screenshot_path.empty())
        throw OptionsError("--screenshot-after-ticks goes with --screenshot FILE");
    if (options.screenshot_after_ticks && scripted) {
        throw OptionsError(
            "--screenshot-after-ticks does not go with --script; a script takes its pictures with "
            "screenshot lines");
    }
    if (!options.screenshot_path.empty() && !scripted && options.driver == DriverRequest::Headless) {
        throw OptionsError(
            "--screenshot without --script pictures the Qt windows; it does not go with --driver headless");
    }
}

}  // namespace

HostOptions ParseOptions(std::span<const char* const> arguments)
{
    HostOptions options;
    ArgumentReader reader(arguments);
    while (!reader.AtEnd()) {
        const std::string_view option = reader.Take();
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--variant") {
            options.variant = true;
        } else if (option == "--unit") {
            options.unit =
                static_cast<std::uint16_t>(reader.NumberOf(option, 0, 3, "a module index from 0 to 3"));
        } else if (option == "--scenario") {
            options.scenario_path = reader.ValueOf(option);
        } else if (option == "--print-scenario") {
            options.print_scenario = true;
        } else if (option == "--driver") {
            options.driver = DriverNamed(reader.ValueOf(option));
        } else if (option == "--view") {
            options.view = ViewNamed(reader.ValueOf(option));
        } else if (option == "--trace") {
            options.trace_path = reader.ValueOf(option);
        } else if (option == "--time-limit") {
            options.time_limit_seconds = static_cast<int>(
                reader.NumberOf(option, 1, 24L * 3600, "a number of seconds from 1 to 86400"));
        } else if (option == "--script") {
            options.script_path = reader.ValueOf(option);
        } else if (option == "--screenshot") {
            options.screenshot_path = reader.ValueOf(option);
        } else if (option == "--screenshot-after-ticks") {
            options.screenshot_after_ticks =
                static_cast<int>(reader.NumberOf(option, 0, 86400, "a number of ticks from 0 to 86400"));
        } else {
            throw OptionsError("unknown option \"" + std::string(option) + "\" (try --help)");
        }
    }
    CheckCombination(options);
    return options;
}

const char* UsageText()
{
    return R"(Usage: nettest-host [options]

Runs the Network test dialog on a simulated controller network, loading the dialog
module and the host's strings module from the program's own folder.

  --variant             run the variant dialog (its own network name)
  --unit N              start on module index N, 0 to 3 (default 0)
  --scenario FILE       the simulated network, a JSON scenario file
                        (default: a built-in lively network of four modules)
  --print-scenario      print the built-in scenario as a scenario file and exit
  --driver KIND         headless, qt or terminal (default: qt where there is a
                        display and the Qt driver is built, else terminal on a
                        terminal, else headless)
  --view KIND           headless only: picture, lines or none (default: a picture
                        of the dialog on a terminal, lines of what changed otherwise)
  --trace FILE          write every call into the host as a JSON line
  --time-limit SECONDS  end the run cleanly after this many seconds (of virtual
                        time under a script)
  --script FILE         carry out an operator script (headless, on virtual time;
                        its commands are listed in host/README.md)
  --screenshot FILE     write the dialog, and a message box open over it, as a PNG
                        picture (needs the Qt driver). Without --script: in Qt
                        windows (off screen where there is no display), taken at
                        once or after --screenshot-after-ticks N timer ticks (about
                        N seconds), then the windows close. With --script: taken
                        at the script's "screenshot" lines that name no file, or,
                        if it has none, just before its last command
  --help                show this text

Prints the dialog's end code and the module the operator ended on. Exit status:
0 the dialog ran (and the script passed), 1 a script step failed, 2 a mistake in
the command line, scenario or script, 3 the modules or the dialog could not start.
)";
}

}  // namespace hostapp
