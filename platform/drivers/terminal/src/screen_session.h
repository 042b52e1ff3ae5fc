// The terminal taken over for the driver's life: ncurses on standard input and output, keys raw
// (Ctrl+C is a key, nothing is echoed), the keypad's and the mouse's reports decoded, reads that
// never block, the cursor hidden. Everything is given back as it was on every way out.
#pragma once

#include "curses_api.h"

#include <string>

namespace platform::terminal {

class ScreenSession {
public:
    ScreenSession();
    ~ScreenSession();
    ScreenSession(const ScreenSession&) = delete;
    ScreenSession& operator=(const ScreenSession&) = delete;

    int input_fd() const { return input_fd_; }

private:
    std::string previous_locale_;
    SCREEN* screen_ = nullptr;
    int input_fd_ = 0;
    int previous_cursor_ = ERR;
};

}  // namespace platform::terminal
