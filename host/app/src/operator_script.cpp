/*
 * Turns the text of an operator script into a list of commands. ReadOperatorScriptFile loads the
 * text and ParseOperatorScript cuts it into lines, giving each line that is neither blank nor a
 * comment to a fresh LineParser. The parser splits off the verb, then the arguments, and checks
 * them against number ranges and name tables. The first mistake throws a ScriptError that names
 * the source and, for a mistake in a line, its number, so a caller gets the whole script or
 * nothing.
 */
#include "hostapp/operator_script.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <nettest/resource.h>
#include <platform/styles.h>

#include "sim/input_file.h"
#include "sim/printable.h"

namespace hostapp {
namespace {

using Kind = ScriptCommand::Kind;
using platform::input::Key;

// Counting "\r" as blank lets files with Windows line ends parse the same way. The result is a
// view into the caller's text, and is empty when the text is all blanks.
std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits off the first word; `rest` keeps what follows, trimmed.
std::string_view FirstWord(std::string_view text, std::string_view& rest)
{
    // Expects text without leading blanks; one would give an empty first word. From "type 12 a  b"
    // it returns "type" and leaves "12 a  b", with the inner spaces kept.
    const auto end = text.find_first_of(" \t");
    if (end == std::string_view::npos) {
        rest = {};
        return text;
    }
    rest = Trim(text.substr(end));
    return text.substr(0, end);
}

// Accepts digits only, because strtol alone would also take a sign or leading blanks. At most nine
// digits are allowed, so the largest value, 999999999, fits even a 32-bit long. Leading zeros are
// fine: "007" is 7.
std::optional<long> WholeNumber(std::string_view text)
{
    const std::string digits(text);
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    errno = 0;
    const long value = std::strtol(digits.c_str(), nullptr, 10);
    if (errno != 0) return std::nullopt;
    return value;
}

template <typename T>
struct Named {
    std::string_view name;
    T value;
};

constexpr std::array kKeys{Named<Key>{"enter", Key::Enter},
                           Named<Key>{"escape", Key::Escape},
                           Named<Key>{"tab", Key::Tab},
                           Named<Key>{"space", Key::Space},
                           Named<Key>{"left", Key::Left},
                           Named<Key>{"right", Key::Right},
                           Named<Key>{"up", Key::Up},
                           Named<Key>{"down", Key::Down},
                           Named<Key>{"backspace", Key::Backspace},
                           Named<Key>{"delete", Key::Delete},
                           Named<Key>{"home", Key::Home},
                           Named<Key>{"end", Key::End}};
constexpr std::array kAnswers{Named<int>{"ok", IDOK}, Named<int>{"cancel", IDCANCEL},
                              Named<int>{"yes", IDYES}, Named<int>{"no", IDNO}};
// A COLORREF holds blue in the high byte and red in the low one (0xBBGGRR), so cyan is 0xFFFF00
// and red is 0x0000FF.
constexpr std::array kColours{Named<COLORREF>{"cyan", 0xFFFF00}, Named<COLORREF>{"red", 0x0000FF},
                              Named<COLORREF>{"white", 0xFFFFFF}};
constexpr std::array kStateExpectations{
    Named<Kind>{"enabled", Kind::ExpectEnabled}, Named<Kind>{"disabled", Kind::ExpectDisabled},
    Named<Kind>{"checked", Kind::ExpectChecked}, Named<Kind>{"unchecked", Kind::ExpectUnchecked}};

// Names must match exactly, case included: "Enter" is not found. The caller decides what a missing
// name means, so this does not throw.
template <typename T, std::size_t N>
std::optional<T> Lookup(const std::array<Named<T>, N>& table, std::string_view name)
{
    for (const auto& entry : table) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

template <typename T, std::size_t N>
std::string NamesOf(const std::array<Named<T>, N>& table)
{
    std::string names;
    for (const auto& entry : table) {
        if (!names.empty()) names += ", ";
        names += entry.name;
    }
    return names;
}

// Parses one line that holds a command.
class LineParser {
public:
    // Keeps a reference to `source` and a view of `written`, so both must outlive the parser. The
    // command stores an escaped copy of the line for messages, while parsing works on the text as
    // it was written.
    LineParser(const std::string& source, int line, std::string_view written)
        : source_(source), line_(line), written_(written)
    {
        command_.line = line;
        command_.written = sim::Printable(written);
    }

    ScriptCommand Parse()
    {
        std::string_view rest;
        const std::string_view verb = FirstWord(written_, rest);
        if (verb == "click") {
            Command(Kind::Click).control = Control(rest, "click needs a control id or caption");
        } else if (verb == "type") {
            ParseType(rest);
        } else if (verb == "clear") {
            Command(Kind::Clear).control = ControlId(rest, "clear");
        } else if (verb == "press") {
            ParsePress(rest);
        } else if (verb == "wait") {
            // One day is 86400000 milliseconds, which still fits the int that Number returns.
            Command(Kind::Wait).number =
                Number(rest, 0, 24L * 3600 * 1000, "wait needs a number of milliseconds");
        } else if (verb == "answer") {
            Command(Kind::Answer).number = Choice(kAnswers, rest, "answer");
        } else if (verb == "close") {
            NothingMore(rest, "close");
            Command(Kind::Close);
        } else if (verb == "expect") {
            ParseExpect(rest);
        } else if (verb == "screenshot") {
            // The rest of the line is the file name, spaces included. It may be empty: a
            // screenshot line need not name a file.
            Command(Kind::Screenshot).text = std::string(rest);
        } else {
            Fail("unknown command " + sim::Quoted(verb) +
                 " (commands: click, type, clear, press, wait, answer, close, expect, screenshot)");
        }
        return command_;
    }

private:
    // Being [[noreturn]], it lets functions such as Choice end on a call to it without returning a
    // value.
    [[noreturn]] void Fail(const std::string& problem) const
    {
        throw ScriptError(source_ + ":" + std::to_string(line_) + ": " + problem);
    }

    // Sets the kind and returns the one command being built, so that a caller can fill in a field
    // in the same statement.
    ScriptCommand& Command(Kind kind)
    {
        command_.kind = kind;
        return command_;
    }

    // Both bounds must fit an int, as the value is narrowed after the check. `problem` is a full
    // sentence by itself; the offending text is added only if there was some.
    int Number(std::string_view text, long low, long high, const std::string& problem) const
    {
        const std::optional<long> value = WholeNumber(text);
        if (!value || *value < low || *value > high) {
            Fail(problem + (text.empty() ? "" : ", not " + sim::Quoted(text)));
        }
        return static_cast<int>(*value);
    }

    // Text made of digits is taken as a control id, anything else as a caption with id 0. So
    // "click 1001" means the control 1001 and "click Start test" means a caption with a space in
    // it. A number such as 70000 is refused rather than tried as a caption.
    ControlName Control(std::string_view text, const char* problem) const
    {
        if (text.empty()) Fail(problem);
        if (auto id = WholeNumber(text)) {
            if (*id > 65535) Fail("control id " + sim::Printable(text, 40) + " is out of range (0 to 65535)");
            return ControlName{static_cast<int>(*id), {}};
        }
        return ControlName{0, std::string(text)};
    }

    // For commands that accept no caption: in "type", more text follows the control, so a caption
    // of several words could not be told from it.
    ControlName ControlId(std::string_view text, const std::string& what) const
    {
        return ControlName{Number(text, 0, 65535, what + " needs a control id"), {}};
    }

    template <typename T, std::size_t N>
    T Choice(const std::array<Named<T>, N>& table, std::string_view text, const char* verb) const
    {
        if (auto value = Lookup(table, text)) return *value;
        Fail(std::string(verb) + " takes one of: " + NamesOf(table) +
             (text.empty() ? "" : "; not " + sim::Quoted(text)));
    }

    // "press [shift+][alt+]<key>", the key a name of kKeys or one letter, digit or sign.
    void ParsePress(std::string_view rest)
    {
        ScriptCommand& press = Command(Kind::Press);
        // Goes round until a pass finds no prefix, so the two may come in either order.
        // "alt+shift+tab" loses "alt+" in the first pass and "shift+" in the second, leaving
        // "tab". The size test needs something after the prefix, so "shift++" is the plus sign
        // with shift.
        for (bool prefixed = true; prefixed;) {
            prefixed = false;
            for (auto [prefix, flag] : {std::pair{std::string_view("shift+"), &press.modifiers.shift},
                                        std::pair{std::string_view("alt+"), &press.modifiers.alt}}) {
                if (rest.size() > prefix.size() && rest.substr(0, prefix.size()) == prefix) {
                    *flag = true;
                    rest.remove_prefix(prefix.size());
                    prefixed = true;
                }
            }
        }
        // Takes the printable ASCII characters but not the space, which has to be written as the
        // key name "space". Bytes outside ASCII fail this test whether char is signed or not.
        if (rest.size() == 1 && rest[0] > ' ' && rest[0] < 0x7F) {
            press.character = static_cast<char32_t>(rest[0]);
            return;
        }
        if (auto key = Lookup(kKeys, rest)) {
            press.key = *key;
            return;
        }
        Fail("press takes shift+ or alt+ and one of: " + NamesOf(kKeys) + ", or one letter, digit or sign" +
             (rest.empty() ? "" : "; not \"" + std::string(rest) + "\""));
    }

    void NothingMore(std::string_view rest, const char* verb) const
    {
        if (!rest.empty()) Fail(std::string(verb) + " takes nothing more, not " + sim::Quoted(rest));
    }

    void ParseType(std::string_view rest)
    {
        std::string_view text;
        const std::string_view id = FirstWord(rest, text);
        Command(Kind::Type).control = ControlId(id, "type");
        // Text that was only blanks has been trimmed away by now and is refused here as well.
        if (text.empty())
            Fail("type needs the text to type after the control id (clear <id> empties a field)");
        // Quotes are typed as they are; an empty pair would leave the field as it was.
        if (text == "\"\"" || text == "''")
            Fail("type types the quotes themselves; clear <id> empties a field");
        command_.text = std::string(text);
    }

    void ParseExpect(std::string_view rest)
    {
        std::string_view tail;
        const std::string_view what = FirstWord(rest, tail);
        if (what == "text") {
            std::string_view text;
            const std::string_view id = FirstWord(tail, text);
            Command(Kind::ExpectText).control = ControlId(id, "expect text");
            // May be empty, unlike the text of "type" and "expect message": the line then expects
            // a control with no text.
            command_.text = std::string(text);
        } else if (what == "message") {
            if (tail.empty()) Fail("expect message needs the text the message box shows");
            Command(Kind::ExpectMessage).text = std::string(tail);
        } else if (what == "no-message") {
            NothingMore(tail, "expect no-message");
            Command(Kind::ExpectNoMessage);
        } else if (what == "indicator") {
            std::string_view colour;
            const std::string_view station = FirstWord(tail, colour);
            Command(Kind::ExpectIndicator).number =
                Number(station, 1, 64, "expect indicator needs a station number from 1 to 64");
            command_.colour = Choice(kColours, colour, "expect indicator <station>");
        } else if (auto kind = Lookup(kStateExpectations, what)) {
            // The four state words take the same argument, so the table supplies the kind and one
            // branch serves them all.
            Command(*kind).control = Control(tail, "expect needs a control id or caption");
        } else {
            Fail(
                "expect takes text, message, no-message, indicator, enabled, disabled, checked or unchecked" +
                (what.empty() ? std::string() : "; not " + sim::Quoted(what)));
        }
    }

    const std::string& source_;
    int line_;
    std::string_view written_;
    ScriptCommand command_;
};

}  // namespace

std::vector<ScriptCommand> ParseOperatorScript(const std::string& text, const std::string& source)
{
    // Checked here as well as in the file reader, since this function can be called with text from
    // elsewhere.
    if (text.size() > kMaxScriptBytes) {
        throw ScriptError(source + ": is larger than the limit of " + std::to_string(kMaxScriptBytes) +
                          " bytes");
    }
    std::vector<ScriptCommand> commands;
    const std::string_view all(text);
    int number = 0;
    for (std::size_t start = 0; start < all.size();) {
        // A last line without a newline makes find return npos, which min turns into the end of
        // the text. In "close\nwait 5" the lines end at 5 and 12; `start` then becomes 13, past
        // the size of 12, and the loop stops. A final newline adds no extra line.
        const std::size_t end = std::min(all.find('\n', start), all.size());
        const std::string_view line = all.substr(start, end - start);
        start = end + 1;
        ++number;
        // Measured before trimming and before comments are skipped, so a comment that is too long
        // is refused too.
        if (line.size() > kMaxScriptLineBytes) {
            throw ScriptError(source + ":" + std::to_string(number) + ": the line is longer than " +
                              std::to_string(kMaxScriptLineBytes) + " bytes");
        }
        const std::string_view written = Trim(line);
        // The line number was raised above, so skipped lines still count and messages match the
        // file. A "#" starts a comment only at the front of a line; further on it belongs to the
        // command.
        if (written.empty() || written.front() == '#') continue;
        commands.push_back(LineParser(source, number, written).Parse());
    }
    return commands;
}

std::vector<ScriptCommand> ReadOperatorScriptFile(const std::string& path)
{
    std::string text;
    // A reading error is turned into a ScriptError so that callers have one kind of exception to
    // catch for a bad script.
    try {
        text = sim::ReadInputFile(path, kMaxScriptBytes);
    } catch (const sim::InputFileError& error) {
        throw ScriptError(sim::InputName(path) + ": " + error.what());
    }
    return ParseOperatorScript(text, sim::InputName(path));
}

// Relies on the station ids following one another from IDC_NETTEST_STATION1: station 1 gives that
// id itself and station 64 the id 63 above it. The range is not checked here; ParseExpect admits 1
// to 64.
int StationIndicatorId(int station)
{
    return IDC_NETTEST_STATION1 + station - 1;
}

}  // namespace hostapp
