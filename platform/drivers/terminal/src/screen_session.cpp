#include "screen_session.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <stdexcept>

namespace platform::terminal {

namespace {

// Long enough for the rest of a key's escape sequence to arrive over a slow link, short enough
// that Esc alone feels immediate.
constexpr int kEscapeDelayMs = 50;

}  // namespace

ScreenSession::ScreenSession()
{
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0)
        throw std::runtime_error("the terminal driver needs a terminal on standard input and output");
    // The terminal's character set, for the line-drawing characters and any text that is not ASCII.
    const char* previous = std::setlocale(LC_CTYPE, nullptr);
    previous_locale_ = previous != nullptr ? previous : "C";
    std::setlocale(LC_CTYPE, "");
    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr) {
        std::setlocale(LC_CTYPE, previous_locale_.c_str());
        throw std::runtime_error(
            "the terminal driver cannot drive this terminal (TERM names no known terminal)");
    }
    input_fd_ = STDIN_FILENO;
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    set_escdelay(kEscapeDelayMs);
    // Presses and releases apart: a click is both on the same control, as a button takes it.
    mouseinterval(0);
    mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON1_CLICKED, nullptr);
    previous_cursor_ = curs_set(0);
}

ScreenSession::~ScreenSession()
{
    if (previous_cursor_ != ERR) curs_set(previous_cursor_);
    mousemask(0, nullptr);
    endwin();
    delscreen(screen_);
    std::setlocale(LC_CTYPE, previous_locale_.c_str());
}

}  // namespace platform::terminal
