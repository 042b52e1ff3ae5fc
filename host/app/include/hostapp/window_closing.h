// Ending a run from outside, as an operator would: the window in front is closed, a message box
// through its Cancel, No or OK button, a dialog through its close box (or Esc, should the close
// box be refused). Called once each time the loop is idle, it closes the windows innermost
// first until none is left.
#pragma once

namespace hostapp {

// Whether the input was accepted (or there is no window left to close).
bool CloseFrontWindow();

}  // namespace hostapp
