// Text from outside (a file, the command line) made safe to show on a terminal: control
// characters and bytes that are not UTF-8 are written as escapes, so a text cannot move the
// cursor, set the terminal's title or hide what follows, and a long text is cut to a length a
// person can read, with a note of what was left out. A backslash stays as it is, so a text made
// printable once passes through again unchanged (and may be cut further).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sim {

inline constexpr std::size_t kPrintableLength = 120;

// At most `max_characters` characters of `text`, escaped; a cut text ends in "... (N bytes)".
std::string Printable(std::string_view text, std::size_t max_characters = kPrintableLength);

// A piece of outside text quoted in a message: in double quotes, escaped and cut.
inline constexpr std::size_t kQuotedLength = 40;
std::string Quoted(std::string_view text, std::size_t max_characters = kQuotedLength);

}  // namespace sim
