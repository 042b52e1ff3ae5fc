// Operator scripts: every command read into what it means, and every mistake refused with the
// file and line it is on.
#include <gtest/gtest.h>

#include <platform/styles.h>

#include "hostapp/operator_script.h"

namespace {

using hostapp::ParseOperatorScript;
using hostapp::ScriptCommand;
using Kind = ScriptCommand::Kind;

// Feeds script text to ParseOperatorScript and checks the commands that come back, or the exact
// ScriptError message when the text is refused. Each accepted command keeps its line number, its
// kind and the fields that belong to that kind: a control by id or caption, a text, a number, a
// key or a colour. Key presses and mistakes are table-driven, with one named test per row. The
// remaining tests cover the size limits, the shortened copy of a line kept for display, and a file
// that cannot be read.
TEST(OperatorScript, ReadsEveryCommand)
{
    const auto commands = ParseOperatorScript(R"(# a comment, then a blank line

click 1302
  click   Specified station
type 1288 5
press escape
wait 2500
answer no
close
expect text 1297 Monitoring stopped
expect message Start the link forcibly?
expect no-message
expect indicator 64 red
expect disabled Module 4
expect checked 1280
clear 1288
press backspace
)",
                                              "s.txt");
    ASSERT_EQ(commands.size(), 15u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[0].kind, Kind::Click);
    EXPECT_EQ(commands[0].control.id, 1302);
    // A target that is not a number is taken as a caption. The spaces around it are dropped from
    // the caption, while the written copy loses only the line's indent and keeps the three spaces
    // inside.
    EXPECT_EQ(commands[1].control.caption, "Specified station");
    EXPECT_EQ(commands[1].written, "click   Specified station");
    EXPECT_EQ(commands[2].kind, Kind::Type);
    EXPECT_EQ(commands[2].control.id, 1288);
    EXPECT_EQ(commands[2].text, "5");
    EXPECT_EQ(commands[3].key, platform::input::Key::Escape);
    EXPECT_EQ(commands[4].number, 2500);
    EXPECT_EQ(commands[5].number, IDNO);
    // The answer is held as the message box's button id, in the same number field that holds
    // milliseconds for a wait and the station for an indicator.
    EXPECT_EQ(commands[6].kind, Kind::Close);
    EXPECT_EQ(commands[7].text, "Monitoring stopped");
    EXPECT_EQ(commands[8].text, "Start the link forcibly?");
    EXPECT_EQ(commands[9].kind, Kind::ExpectNoMessage);
    EXPECT_EQ(commands[10].number, 64);
    // A COLORREF keeps red in its lowest byte, so red is 0x0000FF and not 0xFF0000.
    EXPECT_EQ(commands[10].colour, 0x0000FFu);
    EXPECT_EQ(commands[11].kind, Kind::ExpectDisabled);
    EXPECT_EQ(commands[11].control.caption, "Module 4");
    EXPECT_EQ(commands[12].kind, Kind::ExpectChecked);
    EXPECT_EQ(commands[13].kind, Kind::Clear);
    EXPECT_EQ(commands[13].control.id, 1288);
    EXPECT_EQ(commands[14].kind, Kind::Press);
    EXPECT_EQ(commands[14].key, platform::input::Key::Backspace);
}

// One press line and what it must be read as. A character of 0 means the row names a key;
// otherwise the character counts and the key is only a filler. The friend PrintTo is found by
// GoogleTest, which then shows the row's name in place of its raw bytes.
struct PressCase {
    friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* script;
    platform::input::Key key;
    char32_t character;
    bool shift;
    bool alt;
};

class PressCommand : public testing::TestWithParam<PressCase> {};

TEST_P(PressCommand, NamesAKeyOrACharacterWithItsModifiers)
{
    const PressCase& c = GetParam();
    const auto commands = ParseOperatorScript(c.script, "s.txt");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, Kind::Press);
    EXPECT_EQ(commands[0].character, c.character);
    // The key is compared only for rows without a character. The character rows carry Key::Enter
    // merely because the field needs some value, and nothing is claimed about the key there.
    if (c.character == 0) {
        EXPECT_EQ(commands[0].key, c.key);
    }
    EXPECT_EQ(commands[0].modifiers.shift, c.shift);
    EXPECT_EQ(commands[0].modifiers.alt, c.alt);
}

using platform::input::Key;
// The plus sign has two roles. In "shift+home" it joins a modifier to a key, but in "press +" it
// stands alone and is the character itself. "alt+N" keeps its capital letter without setting
// shift.
INSTANTIATE_TEST_SUITE_P(
    Keys, PressCommand,
    testing::Values(PressCase{"NamedKey", "press backspace", Key::Backspace, 0, false, false},
                    PressCase{"ShiftAndAKey", "press shift+home", Key::Home, 0, true, false},
                    PressCase{"BothModifiers", "press shift+alt+end", Key::End, 0, true, true},
                    PressCase{"ALetter", "press y", Key::Enter, U'y', false, false},
                    PressCase{"AltAndALetter", "press alt+N", Key::Enter, U'N', false, true},
                    PressCase{"ASign", "press +", Key::Enter, U'+', false, false}),
    [](const testing::TestParamInfo<PressCase>& info) { return info.param.name; });

// A script that must be refused, with the full text of the error, including the "s.txt:line:"
// prefix that names the place.
struct Mistake {
    friend void PrintTo(const Mistake& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* script;
    const char* message;
};

class ScriptMistake : public testing::TestWithParam<Mistake> {};

TEST_P(ScriptMistake, IsRefusedWithItsLine)
{
    try {
        ParseOperatorScript(GetParam().script, "s.txt");
        // Reached only when nothing was thrown. An exception of another type is not caught below,
        // so it fails the test as well.
        FAIL() << "accepted";
    } catch (const hostapp::ScriptError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptMistake,
    testing::Values(
        Mistake{
            "UnknownCommand", "wait 10\nclik 1302\n",
            "s.txt:2: unknown command \"clik\" (commands: click, type, clear, press, wait, answer, close, "
            "expect, screenshot)"},
        Mistake{"ControlCharactersEscaped", "\x1b]0;owned\x07 now",
                "s.txt:1: unknown command \"\\x1B]0;owned\\x07\" (commands: click, type, clear, press, wait, "
                "answer, close, expect, screenshot)"},
        Mistake{"LongWordCut", "wait 12345678901234567890123456789012345678901234567890",
                "s.txt:1: wait needs a number of milliseconds, not "
                "\"1234567890123456789012345678901234567890... (50 bytes)\""},
        Mistake{"ClearWithoutId", "clear", "s.txt:1: clear needs a control id"},
        Mistake{"TypeAnEmptyPair", "type 1288 \"\"",
                "s.txt:1: type types the quotes themselves; clear <id> empties a field"},
        Mistake{"ClickWithoutControl", "click", "s.txt:1: click needs a control id or caption"},
        Mistake{"IdTooLarge", "click 70000", "s.txt:1: control id 70000 is out of range (0 to 65535)"},
        Mistake{"TypeWithoutText", "type 1288",
                "s.txt:1: type needs the text to type after the control id (clear <id> empties a field)"},
        Mistake{"TypeIntoCaption", "type Station 5", "s.txt:1: type needs a control id, not \"Station\""},
        Mistake{"WaitWithoutTime", "wait", "s.txt:1: wait needs a number of milliseconds"},
        Mistake{"WaitNegative", "\n\nwait -5", "s.txt:3: wait needs a number of milliseconds, not \"-5\""},
        Mistake{"UnknownAnswer", "answer maybe",
                "s.txt:1: answer takes one of: ok, cancel, yes, no; not \"maybe\""},
        Mistake{"UnknownKey", "press f1",
                "s.txt:1: press takes shift+ or alt+ and one of: enter, escape, tab, space, left, right, up, "
                "down, backspace, delete, home, end, or one letter, digit or sign; not \"f1\""},
        Mistake{"ModifierWithoutKey", "press shift+",
                "s.txt:1: press takes shift+ or alt+ and one of: enter, escape, tab, space, left, right, up, "
                "down, backspace, delete, home, end, or one letter, digit or sign; not \"shift+\""},
        Mistake{"CloseWithArgument", "close now", "s.txt:1: close takes nothing more, not \"now\""},
        Mistake{"ExpectNothing", "expect",
                "s.txt:1: expect takes text, message, no-message, indicator, enabled, "
                "disabled, checked or unchecked"},
        Mistake{"StationOutOfRange", "expect indicator 65 red",
                "s.txt:1: expect indicator needs a station number from 1 to 64, not \"65\""},
        Mistake{"UnknownColour", "expect indicator 5 green",
                "s.txt:1: expect indicator <station> takes one of: cyan, red, white; not \"green\""},
        Mistake{"MessageWithoutText", "expect message",
                "s.txt:1: expect message needs the text the message box shows"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OperatorScript, ReadsAScreenshotWithOrWithoutItsFile)
{
    // The path is the whole rest of the line: the two spaces before it and the one after it go,
    // but the space within "box open.png" stays.
    const auto commands = ParseOperatorScript("screenshot  pictures/box open.png \nscreenshot\n", "s.txt");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].kind, Kind::Screenshot);
    EXPECT_EQ(commands[0].text, "pictures/box open.png");
    EXPECT_EQ(commands[1].kind, Kind::Screenshot);
    // An empty text stands for a line that names no file, and the parser accepts it. Whether a
    // file can be found for it is decided later, when the pictures are placed.
    EXPECT_EQ(commands[1].text, "");
}

// A line or a script beyond its limit is refused at once, naming its place and not echoing it.
TEST(OperatorScript, RefusesALongLineAndALargeScript)
{
    // "click " adds six bytes to a run of x that already fills the limit, so the second line is
    // too long. The short first line shows that the number in the message is really counted.
    const std::string long_line = "wait 1\nclick " + std::string(hostapp::kMaxScriptLineBytes, 'x') + "\n";
    EXPECT_THROW(
        {
            try {
                ParseOperatorScript(long_line, "s.txt");
            } catch (const hostapp::ScriptError& error) {
                EXPECT_STREQ(error.what(), "s.txt:2: the line is longer than 1000 bytes");
                // Thrown again so that EXPECT_THROW outside still sees the exception; without this
                // the inner catch would swallow it and the outer check would fail.
                throw;
            }
        },
        hostapp::ScriptError);
    // Line breaks alone keep each line empty, so the line limit cannot be what refuses this text.
    // It is one byte over the script limit.
    const std::string large(hostapp::kMaxScriptBytes + 1, '\n');
    EXPECT_THROW(ParseOperatorScript(large, "s.txt"), hostapp::ScriptError);
}

TEST(OperatorScript, KeepsTheWrittenLineEscapedAndCut)
{
    const auto commands =
        ParseOperatorScript("expect message \x1b[2J" + std::string(500, 'm') + "\n", "s.txt");
    ASSERT_EQ(commands.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this asks for a prefix.
    // The escape byte has become the four characters \x1B.
    EXPECT_EQ(commands[0].written.rfind("expect message \\x1B[2J", 0), 0u) << commands[0].written;
    // The line has 519 bytes before escaping, so a length below 200 shows that it was cut.
    EXPECT_LT(commands[0].written.size(), 200u);
}

TEST(OperatorScript, MissingFileIsRefusedWithItsPath)
{
    // An unreadable file raises the same type as a mistake in the text, so one handler can deal
    // with both.
    EXPECT_THROW(hostapp::ReadOperatorScriptFile("/nonexistent/script.txt"), hostapp::ScriptError);
}

}  // namespace
