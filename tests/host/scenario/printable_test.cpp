// Outside text shown on a terminal: nothing in it can act on the terminal, and it is cut.
#include <gtest/gtest.h>

#include "sim/printable.h"

namespace {

// Runs sim::Printable over a table of texts, each with a limit and the exact output expected.
// Control characters and bytes that are not valid UTF-8 come out as visible escapes, while
// well-formed characters outside ASCII pass unchanged. A text over its limit is cut and followed
// by its full size in bytes.
struct Case {
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::string text;
    std::size_t limit;
    std::string shown;
};

class PrintableText : public testing::TestWithParam<Case> {};

TEST_P(PrintableText, ShowsTheTextSafely)
{
    EXPECT_EQ(sim::Printable(GetParam().text, GetParam().limit), GetParam().shown);
}

// The limit counts characters and the note counts bytes: three two-byte characters with limit 2
// keep two characters, four bytes, and report 6 bytes. A backslash already in the text is not
// doubled, so the output cannot be turned back into the input with certainty. Some literals are
// split in two because a hex escape takes in every hex digit that follows, and "\x9f" directly
// before an "e" would swallow it.
INSTANTIATE_TEST_SUITE_P(Table, PrintableText,
                         testing::Values(Case{"PlainText", "Link stop completed.", 80,
                                              "Link stop completed."},
                                         Case{"TitleSequence", "\x1b]0;owned\x07", 80, "\\x1B]0;owned\\x07"},
                                         Case{"LineBreaksAndTabs", "a\nb\tc\rd", 80, "a\\nb\\tc\\rd"},
                                         Case{"AlreadyPrintableStaysAsItIs", "a\\x1B", 80, "a\\x1B"},
                                         Case{"Delete", "a\x7f", 80, "a\\x7F"},
                                         Case{"Utf8Kept",
                                              "Stra\xc3\x9f"
                                              "e \xe2\x80\x93 \xf0\x9f\x99\x82",
                                              80,
                                              "Stra\xc3\x9f"
                                              "e \xe2\x80\x93 \xf0\x9f\x99\x82"},
                                         Case{"C1ControlEscaped",
                                              "a\xc2\x9b"
                                              "2J",
                                              80, "a\\xC2\\x9B2J"},
                                         Case{"BrokenUtf8Escaped", "a\xc3", 80, "a\\xC3"},
                                         Case{"OverlongEscaped", "\xc0\xaf", 80, "\\xC0\\xAF"},
                                         Case{"SurrogateEscaped", "\xed\xa0\x80", 80, "\\xED\\xA0\\x80"},
                                         Case{"CutAtTheLimit", "abcdef", 3, "abc... (6 bytes)"},
                                         Case{"ExactlyAtTheLimit", "abc", 3, "abc"},
                                         Case{"CutCountsCharacters", "\xc3\xa4\xc3\xa4\xc3\xa4", 2,
                                              "\xc3\xa4\xc3\xa4... (6 bytes)"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
