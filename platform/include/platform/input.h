// The input path: a person's actions, as a driver or the test kit delivers them.
//
// Every call checks first that a person could give this input now: the window exists, is visible
// and enabled, and belongs to the window that takes input (the innermost modal one, not a window
// under an open message box). Refused input changes nothing and says why. Accepted input is queued
// and takes effect as the message loop dispatches it.
#pragma once

#include <string>

#include "platform/types.h"

namespace platform::input {

struct Outcome {
    bool accepted = true;
    std::string refusal;  // why, when not accepted
    explicit operator bool() const { return accepted; }
};

enum class Key { Tab, Enter, Escape, Space, Left, Right, Up, Down };

// A mouse click on a control: focuses it and, for buttons, clicks it.
PLATFORM_API Outcome Click(HWND control);
// A key pressed with the keyboard focus where it is; `shift` held or not.
PLATFORM_API Outcome PressKey(Key key, bool shift = false);
// Characters typed into the focused edit; its own rules apply (digits only, length limit), and
// characters it refuses are dropped as a real edit drops them.
PLATFORM_API Outcome Type(const std::string& text);
// The caption's close box of a top-level window.
PLATFORM_API Outcome CloseBox(HWND top_level);
// Alt held with a letter or digit: clicks the control whose caption marks that character with '&'
// (case aside) in the window that takes input; a label or group box passes the click on to the
// next control after it that takes the focus, as it names that control. The first match in
// creation order counts.
PLATFORM_API Outcome PressMnemonic(char32_t character);

}  // namespace platform::input
