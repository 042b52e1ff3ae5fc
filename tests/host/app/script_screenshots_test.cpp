// Where a scripted run takes its pictures, and what is refused before the run: a picture in a
// build that cannot draw one, a screenshot line with no file to write, --screenshot with nothing
// to take it before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostapp/operator_script.h"
#include "hostapp/options.h"
#include "hostapp/script_screenshots.h"

namespace {

using hostapp::ScriptCommand;
using Kind = ScriptCommand::Kind;

// Covers the step between parsing a script and running it, in which PlaceScriptScreenshots settles
// the file of every picture. It changes the parsed commands in place, giving the option's file to
// screenshot lines without one or adding a command of its own. What it cannot settle it refuses
// with an exception. The tests parse a short script, pass it through with these options, and
// compare either a compact outline of the result or the error text. An empty file name here means
// that --screenshot was not given.
hostapp::HostOptions Scripted(const std::string& screenshot)
{
    hostapp::HostOptions options;
    options.script_path = "s.txt";
    options.screenshot_path = screenshot;
    return options;
}

// Each command as "line:kind:file", kind being S for a screenshot and C for anything else.
std::vector<std::string> Outline(const std::vector<ScriptCommand>& script)
{
    std::vector<std::string> outline;
    outline.reserve(script.size());
    for (const ScriptCommand& command : script) {
        // The text is empty for the wait and close commands used here, so their entries end in a
        // colon, as in "1:C:".
        outline.push_back(std::to_string(command.line) + (command.kind == Kind::Screenshot ? ":S:" : ":C:") +
                          command.text);
    }
    return outline;
}

// One script with one value of --screenshot, where "" means that it is absent, and the outline
// expected after placing.
struct Placement {
    friend void PrintTo(const Placement& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* script;
    const char* screenshot_option;
    std::vector<std::string> outline;
};

class ScreenshotPlacement : public testing::TestWithParam<Placement> {};

TEST_P(ScreenshotPlacement, PutsEachPictureWhereItIsAskedFor)
{
    std::vector<ScriptCommand> script = hostapp::ParseOperatorScript(GetParam().script, "s.txt");
    // The last argument says that the build has the Qt driver, so no row here can be refused for
    // lack of it.
    hostapp::PlaceScriptScreenshots(script, Scripted(GetParam().screenshot_option), true);
    EXPECT_EQ(Outline(script), GetParam().outline);
    // The expected answer is worked out from the input: there are pictures if the script has a
    // screenshot line or the option names a file. TakesScreenshots must reach the same result from
    // the placed commands.
    const bool pictures = std::string(GetParam().script).find("screenshot") != std::string::npos ||
                          *GetParam().screenshot_option != '\0';
    EXPECT_EQ(hostapp::TakesScreenshots(script), pictures);
}

INSTANTIATE_TEST_SUITE_P(Table, ScreenshotPlacement,
                         testing::Values(Placement{"NoneAskedFor", "wait 10\nclose\n", "", {"1:C:", "2:C:"}},
                                         Placement{"LineWithItsOwnFile",
                                                   "wait 10\nscreenshot a.png\nclose\n",
                                                   "",
                                                   {"1:C:", "2:S:a.png", "3:C:"}},
                                         Placement{"OptionBeforeTheLastCommand",
                                                   "wait 10\n\nclose\n",
                                                   "end.png",
                                                   {"1:C:", "3:S:end.png", "3:C:"}},
                                         Placement{"OptionAtTheLinesWithoutFile",
                                                   "screenshot\nwait 10\nscreenshot b.png\nclose\n",
                                                   "o.png",
                                                   {"1:S:o.png", "2:C:", "3:S:b.png", "4:C:"}},
                                         Placement{"OptionAndLinesThatAllNameTheirFile",
                                                   "screenshot b.png\nclose\n",
                                                   "o.png",
                                                   {"1:S:b.png", "2:S:o.png", "2:C:"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A script and option that must be refused, with the state of the build, since the same script may
// be fine where the Qt driver exists.
struct Refusal {
    friend void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* script;
    const char* screenshot_option;
    bool qt_built;
    const char* message;
};

class ScreenshotRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(ScreenshotRefusal, IsRefusedBeforeTheRun)
{
    // Parsing stays outside the try: these scripts are valid, and an error from the parser must
    // not pass for the refusal that is being tested.
    std::vector<ScriptCommand> script = hostapp::ParseOperatorScript(GetParam().script, "s.txt");
    try {
        hostapp::PlaceScriptScreenshots(script, Scripted(GetParam().screenshot_option), GetParam().qt_built);
        FAIL() << "accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// The message points to the cause: a screenshot line is named by file and line, while trouble with
// the option starts with "--screenshot:". The comment-only script yields no commands, so there is
// no last command to put the picture before.
INSTANTIATE_TEST_SUITE_P(
    Table, ScreenshotRefusal,
    testing::Values(
        Refusal{"LineWithoutTheQtDriver", "wait 10\nscreenshot a.png\nclose\n", "", false,
                "s.txt:2: screenshot needs the Qt driver to draw the picture, and this build has none"},
        Refusal{"OptionWithoutTheQtDriver", "wait 10\nclose\n", "end.png", false,
                "--screenshot: this build has no Qt driver to draw the picture"},
        Refusal{"LineWithoutAFile", "wait 10\n\nscreenshot\nclose\n", "", true,
                "s.txt:3: screenshot needs a file name, or --screenshot FILE on the command line"},
        Refusal{"OptionWithAnEmptyScript", "# nothing\n", "end.png", true,
                "--screenshot: the script has no command to take the picture before"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
