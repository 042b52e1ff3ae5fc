// Operator scripts: what a person at the dialog does, one command a line, for runs without a
// display. Blank lines and lines starting with # are skipped.
//
//   click <id|caption>              click a control of the window in front (the dialog, or the
//                                   message box over it), named by id or by its caption
//   type <id> <text>                click a field and type into it (the field's rules apply);
//                                   the click selects the field's text, so the typing replaces it
//   clear <id>                      click a field and empty it
//   press <enter|escape|tab|space|left|right|up|down|backspace>
//   wait <ms>                       let time pass; the dialog's timers fire as they come due
//   answer <ok|cancel|yes|no>       press a button of the open message box
//   close                           the caption's close box of the window in front
//   expect text <id> <text>         a control shows this text
//   expect message <text>           a message box is open and shows this text
//   expect no-message               no message box is open
//   expect indicator <station> <cyan|red|white>   the station's indicator has this background
//   expect enabled|disabled|checked|unchecked <id|caption>
//   screenshot [FILE]               a PNG picture of the windows shown now (the dialog and a
//                                   message box over it); without FILE, into --screenshot's file
//
// ParseOperatorScript refuses the first mistake with a ScriptError naming the file and line;
// outside text in a message, and in ScriptCommand::written, is escaped and cut (sim/printable.h).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include <platform/input.h>
#include <platform/types.h>

namespace hostapp {

// A control named in a script: by id, or by caption when `caption` is not empty.
struct ControlName {
    int id = 0;
    std::string caption;
};

struct ScriptCommand {
    enum class Kind {
        Click,
        Type,
        Clear,
        Press,
        Wait,
        Answer,
        Close,
        ExpectText,
        ExpectMessage,
        ExpectNoMessage,
        ExpectIndicator,
        ExpectEnabled,
        ExpectDisabled,
        ExpectChecked,
        ExpectUnchecked,
        Screenshot,
    };
    int line = 0;
    std::string written;  // the line as written, trimmed, escaped and cut, for messages
    Kind kind = Kind::Click;
    ControlName control;
    std::string text;  // Type, ExpectText, ExpectMessage: the text; Screenshot: the file, or empty
    int number = 0;    // Wait: milliseconds; Answer: the button id; ExpectIndicator: the station
    platform::input::Key key = platform::input::Key::Enter;  // Press: the key, unless `character`
    char32_t character = 0;                                  // Press: a key that makes this character
    platform::input::Modifiers modifiers;                    // Press: Shift and Alt held
    COLORREF colour = 0;
};

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kMaxScriptBytes = std::size_t{1024} * 1024;
inline constexpr std::size_t kMaxScriptLineBytes = 1000;

// `source` names the script in messages.
std::vector<ScriptCommand> ParseOperatorScript(const std::string& text, const std::string& source);
// Reads a regular file of at most kMaxScriptBytes, or standard input for "-".
std::vector<ScriptCommand> ReadOperatorScriptFile(const std::string& path);

// The id of a station's indicator in the dialog.
int StationIndicatorId(int station);

}  // namespace hostapp
