/*
 * Turns the command line into checked HostOptions and supplies the help and version texts.
 * MakeCommandLine defines the parser for both parsing and help, so the two cannot drift apart.
 * Validators judge single values while the parser stores them in Values; ParseOptions then
 * converts the values that need it, and CheckCombination judges the options against one another.
 * Parsing errors leave as OptionsError, while a request for help or the version returns early,
 * before the combinations are looked at.
 */
#include "hostapp/options.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "sim/input_file.h"
#include "sim/printable.h"

namespace hostapp {
namespace {

// Breaks a text into lines of at most `width` characters at spaces; the help indents each line
// under the option it describes, so the whole help fits 80 columns.
std::string Wrapped(const std::string& text, std::size_t width = 46)
{
    std::string wrapped;
    std::size_t line_length = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::size_t word = end - start;
        // The 1 is the space that would go before the word. With a width of 10, "aaaa bbbb cc"
        // fills 9 characters with two words; the third would make 12, so it starts a new line. A
        // word longer than the width is not split and overruns its line.
        if (line_length > 0 && line_length + 1 + word > width) {
            wrapped += '\n';
            line_length = 0;
        } else if (line_length > 0) {
            wrapped += ' ';
            ++line_length;
        }
        wrapped.append(text, start, word);
        line_length += word;
        start = end + 1;
    }
    return wrapped;
}

// An option value is refused with its own words; an empty value names nothing, so it is no value.
CLI::Validator NotEmpty()
{
    // A validator returns an empty text to accept the value; any other text is the complaint that
    // the parser reports.
    return CLI::Validator(
        [](std::string& value) {
            return value.empty() ? std::string("needs a value, not an empty text") : "";
        },
        "", "not empty");
}

// `what` is captured as a bare pointer, so it must live as long as the validator; the callers pass
// string literals.
CLI::Validator NumberFrom(long low, long high, const char* what)
{
    return CLI::Validator(
        [low, high, what](std::string& value) -> std::string {
            char* end = nullptr;
            errno = 0;
            const long number = std::strtol(value.c_str(), &end, 10);
            // An empty value needs its own test, because strtol leaves `end` at the terminating
            // zero for it, just as after a good number. Trailing text such as "3x" leaves `end` on
            // the "x", and errno shows a number too large for long.
            if (value.empty() || *end != '\0' || errno != 0 || number < low || number > high)
                return std::string("needs ") + what + ", not \"" + sim::Printable(value, 40) + "\"";
            return {};
        },
        "", "number");
}

CLI::Validator OneOf(std::vector<std::string> names)
{
    std::string listed;
    for (std::size_t index = 0; index < names.size(); ++index) {
        // Puts " or " before the last name and commas before the others: "headless, qt or
        // terminal".
        if (index != 0) listed += index + 1 == names.size() ? " or " : ", ";
        listed += names[index];
    }
    return CLI::Validator(
        [names, listed](std::string& value) -> std::string {
            for (const std::string& name : names) {
                if (value == name) return {};
            }
            return "is " + listed + ", not \"" + sim::Printable(value, 40) + "\"";
        },
        "", "one of");
}

// Used for the options that name an output. The options that name an input, --scenario and
// --script, accept "-".
CLI::Validator NotStandardInput()
{
    return CLI::Validator(
        [](std::string& value) {
            return value == sim::kStandardInputName
                       ? std::string("writes a file; \"-\" (standard input) is none")
                       : "";
        },
        "", "not -");
}

// The values as the command line gives them, turned into HostOptions once parsed.
struct Values {
    // The parser writes into these members while it runs. The numbers start at 0, which is also a
    // value that may be given for some of them, so ParseOptions asks the parser whether the option
    // was present.
    HostOptions options;
    std::string driver;
    std::string view;
    int unit = 0;
    int time_limit = 0;
    int ticks = 0;
};

// The parser keeps references into `values`, which must therefore outlive it and stay in place.
std::unique_ptr<CLI::App> MakeCommandLine(Values& values)
{
    auto app = std::make_unique<CLI::App>(
        Wrapped(
            "Runs the Network test dialog on a simulated controller network, loading the dialog module and "
            "the host's strings module from the program's own folder.",
            78),
        "nettest-host");
    app->set_version_flag("--version", std::string("nettest-host ") + NETTEST_HOST_VERSION);
    // 32 columns for the option names and 46 for the wrapped descriptions come to 78, within the
    // 80 that the help is meant to fit.
    app->get_formatter()->column_width(32);
    HostOptions& options = values.options;
    app->add_flag("--variant", options.variant, "run the variant dialog (its own network name)");
    app->add_option("--unit", values.unit, "start on module index N, 0 to 3 (default 0)")
        ->type_name("N")
        ->check(NumberFrom(0, 3, "a module index from 0 to 3"));
    // An absent path stays empty, and later tests take an empty path to mean that the option was
    // not given. NotEmpty keeps an explicit empty value from passing for that.
    app->add_option("--scenario", options.scenario_path,
                    "the simulated network, a JSON scenario file, or - for standard input "
                    "(default: a built-in lively network of four modules)")
        ->type_name("FILE")
        ->check(NotEmpty());
    app->add_flag("--print-scenario", options.print_scenario,
                  "print the built-in scenario as a scenario file and exit");
    app->add_option(
           "--driver", values.driver,
           "headless, qt or terminal (default: qt where there is a display and the Qt driver is built, "
           "else terminal on a terminal, else headless)")
        ->type_name("KIND")
        ->check(OneOf({"headless", "qt", "terminal"}));
    app->add_option("--view", values.view,
                    "headless only: picture, lines or none (default: a picture of the dialog on a terminal, "
                    "lines of what changed otherwise)")
        ->type_name("KIND")
        ->check(OneOf({"picture", "lines", "none"}));
    app->add_option("--trace", options.trace_path, "write every call into the host as a JSON line to FILE")
        ->type_name("FILE")
        ->check(NotEmpty())
        ->check(NotStandardInput());
    app->add_option("--time-limit", values.time_limit,
                    "end the run cleanly after this many seconds (of virtual time under a script)")
        ->type_name("SECONDS")
        ->check(NumberFrom(1, 24L * 3600, "a number of seconds from 1 to 86400"));
    app->add_option("--script", options.script_path,
                    "carry out an operator script, or - for standard input (headless, on virtual time; its "
                    "commands are listed in host/README.md)")
        ->type_name("FILE")
        ->check(NotEmpty());
    app->add_option(
           "--screenshot", options.screenshot_path,
           "write the dialog, and a message box open over it, as a PNG picture (needs the Qt driver). "
           "Without --script: in Qt windows (off screen where there is no display), taken at once or "
           "after --screenshot-after-ticks N timer ticks (about N seconds), then the windows close. "
           "With --script: taken at the script's \"screenshot\" lines that name no file, or, if it has "
           "none, just before its last command")
        ->type_name("FILE")
        ->check(NotEmpty())
        ->check(NotStandardInput());
    app->add_option("--screenshot-after-ticks", values.ticks,
                    "without --script: the timer ticks before the picture")
        ->type_name("N")
        ->check(NumberFrom(0, 86400, "a number of ticks from 0 to 86400"));
    // Runs after the options have been added, so it reaches them all, the parser's own help flag
    // included.
    for (CLI::Option* option : app->get_options()) {
        option->description(Wrapped(option->get_description()));
        // A flag takes no value: "--variant=no" is a mistake, not a way to turn it off.
        if (option->get_expected_max() == 0) option->disable_flag_override();
    }
    app->footer(Wrapped(
        "Prints the dialog's end code and the module the operator ended on. Exit status: 0 the dialog ran "
        "(and the "
        "script passed), 1 a script step failed, 2 a mistake in the command line, scenario or script, 3 the "
        "modules or the dialog could not start, the dialog refused to start, or an output could not be "
        "written.",
        78));
    return app;
}

// The parser writes "--option: what is wrong"; our own checks' words read on from the option's name.
std::string OptionSays(const std::string& message)
{
    // Removes the first colon but keeps the space after it: "--unit: needs a module index" becomes
    // "--unit needs a module index". Later colons, which may belong to the value, are left alone.
    std::string said = sim::Printable(message, 200);
    if (const std::size_t colon = said.find(": "); colon != std::string::npos) said.erase(colon, 1);
    return said;
}

// The parser's words for an option given the wrong number of values, in ours where we know them.
std::string MismatchSays(const std::string& message)
{
    // These tests depend on the wording of CLI11's messages; if that changes, the message falls
    // through to the last line and is shown in the parser's words. The flag message starts with
    // the bare name, so "variant was given a disallowed flag override" becomes "--variant takes no
    // value".
    constexpr std::string_view kFlagValue = " was given a disallowed flag override";
    if (message.ends_with(kFlagValue))
        return "--" + message.substr(0, message.size() - kFlagValue.size()) + " takes no value";
    const std::size_t colon = message.find(": ");
    if (colon != std::string::npos && message.ends_with(" missing"))
        return message.substr(0, colon) + " needs a value";
    if (colon != std::string::npos && message.find("At Most 1 required", colon) != std::string::npos)
        return message.substr(0, colon) + " is given more than once";
    return sim::Printable(message, 200);
}

// The validator has already refused other words, so what reaches the last line is the empty text
// of an option that was not given.
DriverRequest DriverNamed(const std::string& name)
{
    if (name == "headless") return DriverRequest::Headless;
    if (name == "qt") return DriverRequest::Qt;
    if (name == "terminal") return DriverRequest::Terminal;
    return DriverRequest::Automatic;
}

ViewRequest ViewNamed(const std::string& name)
{
    if (name == "picture") return ViewRequest::Picture;
    if (name == "lines") return ViewRequest::Lines;
    if (name == "none") return ViewRequest::None;
    return ViewRequest::Automatic;
}

void CheckCombination(const HostOptions& options)
{
    const bool scripted = !options.script_path.empty();
    if (scripted && options.driver == DriverRequest::Qt) {
        throw OptionsError("--script runs on the headless driver; it does not go with --driver qt");
    }
    // There is one standard input, and whichever file was read first would use it up.
    if (options.scenario_path == sim::kStandardInputName && options.script_path == sim::kStandardInputName)
        throw OptionsError("--scenario and --script cannot both read standard input");
    // Presence is what counts here: even a tick count of 0 needs a --screenshot.
    if (options.screenshot_after_ticks && options.screenshot_path.empty())
        throw OptionsError("--screenshot-after-ticks goes with --screenshot FILE");
    if (options.screenshot_after_ticks && scripted) {
        throw OptionsError(
            "--screenshot-after-ticks does not go with --script; a script takes its pictures with "
            "screenshot lines");
    }
    // An Automatic driver passes, as it can still be settled as Qt. With --script the headless
    // driver is allowed, because the pictures then come from an offscreen Qt driver beside it.
    if (!options.screenshot_path.empty() && !scripted && options.driver == DriverRequest::Headless) {
        throw OptionsError(
            "--screenshot without --script pictures the Qt windows; it does not go with --driver headless");
    }
}

}  // namespace

// `arguments` must not include the program's name, which the parser would take for an argument.
// The validators have run by the time parse returns, so the conversions below need no range checks
// of their own.
HostOptions ParseOptions(std::span<const char* const> arguments)
{
    Values values;
    const std::unique_ptr<CLI::App> app = MakeCommandLine(values);
    // The parser takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    // CLI11's exceptions derive from ParseError, help and version requests among them, so the
    // specific handlers must come before that last one.
    try {
        app->parse(reversed);
    } catch (const CLI::CallForHelp&) {
        values.options.help = true;
        return values.options;
    } catch (const CLI::CallForVersion&) {
        values.options.version = true;
        return values.options;
    } catch (const CLI::ExtrasError& error) {
        throw OptionsError(sim::Printable(error.what(), 200) + " (try --help)");
    } catch (const CLI::ValidationError& error) {
        throw OptionsError(OptionSays(error.what()));
    } catch (const CLI::ArgumentMismatch& error) {
        throw OptionsError(MismatchSays(error.what()));
    } catch (const CLI::ParseError& error) {
        throw OptionsError(sim::Printable(error.what(), 200));
    }
    HostOptions& options = values.options;
    // Asking for the count tells "--unit 0" from no --unit at all, so options that were not given
    // keep the defaults of HostOptions. The cast loses nothing, as the validator admits only 0 to
    // 3.
    if (app->count("--unit") > 0) options.unit = static_cast<std::uint16_t>(values.unit);
    if (app->count("--time-limit") > 0) options.time_limit_seconds = values.time_limit;
    if (app->count("--screenshot-after-ticks") > 0) options.screenshot_after_ticks = values.ticks;
    options.driver = DriverNamed(values.driver);
    options.view = ViewNamed(values.view);
    CheckCombination(options);
    return options;
}

std::string UsageText()
{
    Values values;
    // Nothing is parsed here; `values` is there only because the parser must be bound to
    // something, and it outlives the temporary parser.
    return MakeCommandLine(values)->help();
}

std::string VersionText()
{
    // ParseOptions only sets a flag for --version and prints nothing, so the text is offered here
    // for the caller to print, with its line end.
    return std::string("nettest-host ") + NETTEST_HOST_VERSION + "\n";
}

}  // namespace hostapp
