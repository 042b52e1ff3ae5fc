// The input path: a person's actions, as a driver or the test kit delivers them.
//
// Every call checks first that a person could give this input now: the window exists, is visible
// and enabled, and belongs to the window that takes input (the innermost modal one, not a window
// under an open message box). Refused input changes nothing and says why. Accepted input is queued
// and takes effect as the message loop dispatches it.
//
// The vocabulary is the keyboard's and the mouse's, not a toolkit's: a driver (a window system, a
// terminal, a script) turns what it receives into these calls and the layer does the rest, so that
// every driver gets the same dialog behaviour.
#pragma once

#include <string>

#include "platform/types.h"

namespace platform::input {

struct Outcome {
    bool accepted = true;
    std::string refusal;  // why, when not accepted
    explicit operator bool() const { return accepted; }
};

// The keys that do something of their own; a key that makes a character is PressCharacter's.
enum class Key { Tab, Enter, Escape, Space, Left, Right, Up, Down, Backspace, Delete, Home, End };

// The modifier keys held with a key.
struct Modifiers {
    bool shift = false;
    bool alt = false;
};

// A mouse click on a control: focuses it and, for buttons, clicks it. A click into an edit puts
// the caret at the end of its text, as if the click landed past it.
PLATFORM_API Outcome Click(HWND control);
// A mouse click into an edit's text that lands before character `caret` (0: before the first; past
// the end: at the end); the driver that drew the text knows which character the point is at. Any
// other control takes it as Click.
PLATFORM_API Outcome ClickAt(HWND control, int caret);
// A key pressed with the keyboard focus where it is; `shift` held or not.
PLATFORM_API Outcome PressKey(Key key, bool shift = false);
PLATFORM_API Outcome PressKey(Key key, Modifiers modifiers);
// A key that makes a character (a letter, a digit, a sign), already as the keyboard makes it with
// Shift ('Y' or 'y'). Without Alt it goes where the focus is: an edit takes it as typed; elsewhere
// the dialog takes it as a mnemonic. With Alt it is always a mnemonic: the control whose text has
// "&" before that letter.
PLATFORM_API Outcome PressCharacter(char32_t character, Modifiers modifiers = {});
// Characters typed into the focused edit; its own rules apply (digits only, length limit), and
// characters it refuses are dropped as a real edit drops them.
PLATFORM_API Outcome Type(const std::string& text);
// The caption's close box of a top-level window.
PLATFORM_API Outcome CloseBox(HWND top_level);
// Ending a run from outside, as an operator would (Ctrl+C, a signal, a time limit): the window in
// front is closed, a message box through its Cancel, No or OK button, a dialog through its close
// box (or Esc, should the close box be refused). Called once each time the loop is idle, it closes
// the windows innermost first until none is left. Whether the input was accepted (or there is no
// window left to close).
PLATFORM_API bool CloseFrontWindow();

}  // namespace platform::input
