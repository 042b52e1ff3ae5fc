// Closing the window in front as an operator would, for Ctrl+C: a message box through its
// Cancel, No or OK button, a dialog through its close box, or Esc should the close box be refused.
#pragma once

namespace platform::terminal {

// Whether the input was accepted (or there is no window left to close).
bool CloseFrontWindow();

}  // namespace platform::terminal
