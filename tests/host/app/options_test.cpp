// The command line of nettest-host and the choice of driver it leads to.
#include <gtest/gtest.h>

#include <vector>

#include "hostapp/driver_choice.h"
#include "hostapp/options.h"

namespace {

using hostapp::DriverKind;
using hostapp::HostOptions;
using hostapp::OptionsError;

// Checks the two steps from a command line to a driver. ParseOptions turns the arguments into
// HostOptions or throws an OptionsError, and ChooseDriver weighs those options against what the
// build and the session offer. Some combinations are refused while parsing, since they can never
// work; others depend on the display, the Qt driver or the terminal and are refused at the choice.
// This helper takes the arguments without a program name, and the later tests use it to build
// options for the choice.
HostOptions Parse(std::vector<const char*> arguments)
{
    return hostapp::ParseOptions(arguments);
}

TEST(Options, ReadsEveryOption)
{
    // Every option that takes a value has it as a separate argument here; the form with an equals
    // sign has its own test below.
    const HostOptions options =
        Parse({"--variant", "--unit", "3", "--scenario", "net.json", "--driver", "headless", "--view",
               "lines", "--trace", "t.jsonl", "--time-limit", "30", "--script", "s.txt"});
    EXPECT_TRUE(options.variant);
    EXPECT_EQ(options.unit, 3);
    EXPECT_EQ(options.scenario_path, "net.json");
    EXPECT_EQ(options.driver, hostapp::DriverRequest::Headless);
    EXPECT_EQ(options.view, hostapp::ViewRequest::Lines);
    EXPECT_EQ(options.trace_path, "t.jsonl");
    EXPECT_EQ(options.time_limit_seconds, 30);
    EXPECT_EQ(options.script_path, "s.txt");
    EXPECT_FALSE(options.help);
}

TEST(Options, RefusesMistakesByName)
{
    // Each row is a full command line and the exact message it must give. An empty value is worded
    // by its form: "--scenario=" reports that a value is needed, while an empty argument after
    // "--trace" is called an empty text. Range errors name both limits, so "--unit 4" is told 0 to
    // 3. The last rows are about options that are fine alone but not together.
    const std::vector<std::pair<std::vector<const char*>, std::string>> mistakes = {
        {{"--unit", "4"}, "--unit needs a module index from 0 to 3, not \"4\""},
        {{"--unit", "one"}, "--unit needs a module index from 0 to 3, not \"one\""},
        {{"--unit"}, "--unit needs a value"},
        {{"--time-limit", "0"}, "--time-limit needs a number of seconds from 1 to 86400, not \"0\""},
        {{"--driver", "x11"}, "--driver is headless, qt or terminal, not \"x11\""},
        {{"--driver=x11"}, "--driver is headless, qt or terminal, not \"x11\""},
        {{"--script", ""}, "--script needs a value, not an empty text"},
        {{"--scenario="}, "--scenario needs a value"},
        {{"--trace", ""}, "--trace needs a value, not an empty text"},
        {{"--screenshot", ""}, "--screenshot needs a value, not an empty text"},
        {{"--trace", "-"}, "--trace writes a file; \"-\" (standard input) is none"},
        {{"--scenario", "-", "--script", "-"}, "--scenario and --script cannot both read standard input"},
        {{"--unit", "\x1b[2J"}, "--unit needs a module index from 0 to 3, not \"\\x1B[2J\""},
        {{"--view", "film"}, "--view is picture, lines or none, not \"film\""},
        {{"--colour"}, "The following argument was not expected: --colour (try --help)"},
        {{"net.json"}, "The following argument was not expected: net.json (try --help)"},
        {{"--variant=no"}, "--variant takes no value"},
        {{"--unit", "1", "--unit", "2"}, "--unit is given more than once"},
        {{"--script", "s.txt", "--driver", "qt"},
         "--script runs on the headless driver; it does not go with --driver qt"},
        {{"--screenshot-after-ticks", "2"}, "--screenshot-after-ticks goes with --screenshot FILE"},
        {{"--script", "s.txt", "--screenshot", "a.png", "--screenshot-after-ticks", "2"},
         "--screenshot-after-ticks does not go with --script; a script takes its pictures with screenshot "
         "lines"},
        {{"--screenshot", "a.png", "--driver", "headless"},
         "--screenshot without --script pictures the Qt windows; it does not go with --driver headless"},
    };
    for (const auto& [arguments, message] : mistakes) {
        try {
            Parse(arguments);
            // ADD_FAILURE notes the failure and carries on, so one accepted mistake does not hide
            // the rows after it.
            ADD_FAILURE() << "accepted: " << message;
        } catch (const OptionsError& error) {
            // The expected message is a std::string in this table, so this compares the characters
            // and not two pointers.
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(Options, TakesValuesAfterAnEqualsSignAndStandardInputAsDash)
{
    // "--script s.txt" is deliberately left in the separate form among the others, so both forms
    // are read from one command line.
    const HostOptions options = Parse({"--unit=2", "--scenario=-", "--trace=t.jsonl", "--time-limit=5",
                                       "--script", "s.txt", "--driver=headless", "--view=none"});
    EXPECT_EQ(options.unit, 2);
    EXPECT_EQ(options.scenario_path, "-");
    EXPECT_EQ(options.trace_path, "t.jsonl");
    EXPECT_EQ(options.time_limit_seconds, 5);
    EXPECT_EQ(options.view, hostapp::ViewRequest::None);
    // A dash alone is a value and not an unknown option. It is accepted for the script here and
    // for the scenario above, but the table of mistakes refuses it for both at once and for the
    // trace, which is written.
    EXPECT_EQ(Parse({"--script", "-"}).script_path, "-");
    EXPECT_EQ(Parse({"--driver", "terminal"}).driver, hostapp::DriverRequest::Terminal);
}

TEST(Options, AnswersHelpAndVersion)
{
    EXPECT_TRUE(Parse({"--help"}).help);
    EXPECT_TRUE(Parse({"-h"}).help);
    EXPECT_TRUE(Parse({"--version"}).version);
    // The position 0 makes this a check of the beginning: the text must open with the program's
    // name and a space, whatever version follows.
    EXPECT_EQ(hostapp::VersionText().rfind("nettest-host ", 0), 0u);
    // Every option the parser takes is in the help.
    const std::string help = hostapp::UsageText();
    // The space after "--screenshot" matters: without it the search would also be satisfied by
    // "--screenshot-after-ticks", and a missing help entry would go unnoticed. A new option has to
    // be added to this list by hand.
    for (const char* option :
         {"--variant", "--unit", "--scenario", "--print-scenario", "--driver", "--view", "--trace",
          "--time-limit", "--script", "--screenshot ", "--screenshot-after-ticks", "--help", "--version"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

TEST(Options, TakeAScreenshotInWindowsOrAtTheScriptsLines)
{
    const HostOptions windows = Parse({"--screenshot", "a.png", "--screenshot-after-ticks", "2"});
    EXPECT_EQ(windows.screenshot_path, "a.png");
    EXPECT_EQ(windows.screenshot_after_ticks, 2);
    // The same picture with "--driver headless" is refused when no script is given. With a script
    // it is allowed, because the script decides when the picture is taken.
    const HostOptions scripted =
        Parse({"--script", "s.txt", "--screenshot", "a.png", "--driver", "headless"});
    EXPECT_EQ(scripted.screenshot_path, "a.png");
    // The count stays unset and does not become 0, so code can tell "not given" from a given
    // number.
    EXPECT_FALSE(scripted.screenshot_after_ticks.has_value());
}

TEST(DriverChoice, PrefersWindowsWhereThereIsADisplayAndTheQtDriver)
{
    // The two flags are, in order, whether the build has the Qt driver and whether there is a
    // display. With no wish from the user, both must be true for Qt windows; if either is missing
    // the run falls back to headless without an error.
    const HostOptions automatic;
    EXPECT_EQ(hostapp::ChooseDriver(automatic, true, true), DriverKind::Qt);
    EXPECT_EQ(hostapp::ChooseDriver(automatic, true, false), DriverKind::Headless);
    EXPECT_EQ(hostapp::ChooseDriver(automatic, false, true), DriverKind::Headless);

    HostOptions scripted;
    // A script settles the choice before the display is considered, so it runs headless even where
    // windows could be shown.
    scripted.script_path = "s.txt";
    EXPECT_EQ(hostapp::ChooseDriver(scripted, true, true), DriverKind::Headless);

    HostOptions qt;
    qt.driver = hostapp::DriverRequest::Qt;
    EXPECT_EQ(hostapp::ChooseDriver(qt, true, true), DriverKind::Qt);
    // A driver asked for by name is never swapped for another: where the automatic choice would
    // fall back to headless, this one throws.
    EXPECT_THROW(hostapp::ChooseDriver(qt, false, true), OptionsError);
    EXPECT_THROW(hostapp::ChooseDriver(qt, true, false), OptionsError);
}

TEST(DriverChoice, TakesAScreenshotInQtWindowsOffScreenWithoutADisplay)
{
    HostOptions screenshot;
    screenshot.screenshot_path = "a.png";
    EXPECT_EQ(hostapp::ChooseDriver(screenshot, true, true), DriverKind::Qt);
    // A picture needs Qt but no visible window, so a missing display leads to the off-screen kind
    // here, where a plain run would become headless.
    EXPECT_EQ(hostapp::ChooseDriver(screenshot, true, false), DriverKind::QtOffscreen);
    try {
        hostapp::ChooseDriver(screenshot, false, true);
        // Without the Qt driver nothing can draw the picture, so this is an error and not a quiet
        // headless run that writes no file.
        ADD_FAILURE() << "accepted without the Qt driver";
    } catch (const OptionsError& error) {
        EXPECT_STREQ(error.what(), "--screenshot: this build has no Qt driver to draw the picture");
    }

    // A script's pictures are drawn beside its headless run.
    screenshot.script_path = "s.txt";
    EXPECT_EQ(hostapp::ChooseDriver(screenshot, true, true), DriverKind::Headless);
    // Even without the Qt driver the choice itself succeeds. Whether a script's pictures can be
    // drawn is checked separately, when PlaceScriptScreenshots is told what the build has.
    EXPECT_EQ(hostapp::ChooseDriver(screenshot, false, false), DriverKind::Headless);
}

// Over a remote shell: no display, but a terminal. The views of the headless run stay for logs.
TEST(DriverChoice, ShowsTheDialogOnATerminalWithoutADisplay)
{
    // Both flags must be true for the terminal to be used. The second one tells whether standard
    // input and output are a terminal, as the error message in the next test shows.
    const hostapp::TerminalSupport terminal{true, true};
    const HostOptions automatic;
    EXPECT_EQ(hostapp::ChooseDriver(automatic, true, false, terminal), DriverKind::Terminal);
    // A display with the Qt driver still comes first; the terminal only replaces the fallback to
    // headless.
    EXPECT_EQ(hostapp::ChooseDriver(automatic, true, true, terminal), DriverKind::Qt);
    EXPECT_EQ(hostapp::ChooseDriver(automatic, false, false, {true, false}), DriverKind::Headless);
    EXPECT_EQ(hostapp::ChooseDriver(automatic, false, false, {false, true}), DriverKind::Headless);
    // Asking for lines is asking for the output of a headless run, so it outweighs the terminal.
    // "--view none" asks for no such output and leaves the terminal as the choice.
    EXPECT_EQ(hostapp::ChooseDriver(Parse({"--view", "lines"}), false, false, terminal),
              DriverKind::Headless);
    EXPECT_EQ(hostapp::ChooseDriver(Parse({"--view", "none"}), false, false, terminal), DriverKind::Terminal);
    EXPECT_EQ(hostapp::ChooseDriver(Parse({"--script", "s.txt"}), false, false, terminal),
              DriverKind::Headless);
    // Naming the terminal driver wins over Qt, even though a display and the Qt driver are both
    // there.
    EXPECT_EQ(hostapp::ChooseDriver(Parse({"--driver", "terminal"}), true, true, terminal),
              DriverKind::Terminal);
}

TEST(DriverChoice, RefusesTheTerminalDriverWhereItCannotShowTheRun)
{
    const std::vector<std::pair<std::vector<const char*>, const char*>> refused = {
        {{"--driver", "terminal", "--script", "s.txt"},
         "--script runs on the headless driver; it does not go with --driver terminal"},
        {{"--driver", "terminal", "--screenshot", "a.png"},
         "--screenshot pictures Qt windows; it does not go with --driver terminal"},
        {{"--driver", "terminal", "--view", "picture"},
         "--view shows a headless run; it does not go with --driver terminal"},
    };
    for (const auto& [arguments, message] : refused) {
        try {
            // Parsing and choosing both happen inside the try, so a row passes whichever of the
            // two refuses it. The environment offers everything, which leaves the combination of
            // options as the only reason to refuse.
            hostapp::ChooseDriver(Parse(arguments), true, true, {true, true});
            ADD_FAILURE() << "accepted: " << message;
        } catch (const OptionsError& error) {
            // Here the message is a plain character pointer, so the texts must be compared with
            // STREQ; EXPECT_EQ would compare addresses.
            EXPECT_STREQ(error.what(), message);
        }
    }
    const HostOptions terminal = Parse({"--driver", "terminal"});
    EXPECT_THROW(hostapp::ChooseDriver(terminal, true, true, {false, true}), OptionsError);
    try {
        // Only the second flag is off. The automatic choice turns to headless in this case, but a
        // named driver is refused with the reason.
        hostapp::ChooseDriver(terminal, true, true, {true, false});
        ADD_FAILURE() << "accepted without a terminal";
    } catch (const OptionsError& error) {
        EXPECT_STREQ(error.what(), "--driver terminal: standard input and output are not a terminal");
    }
}

}  // namespace
