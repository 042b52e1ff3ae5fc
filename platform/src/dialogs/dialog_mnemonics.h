// Mnemonics: a button, label or group box whose text has "&" before a character
// (platform/mnemonic.h) is reached by that character, typed with Alt, or alone while the focus is
// not on an edit.
#pragma once

#include "platform/types.h"

namespace platform::detail {

// Acts on the mnemonic `character` in the dialog, as the dialog manager does: the first usable
// control with that mnemonic after the focused one, wrapping, is focused and, when no other
// control shares the mnemonic, a button is clicked; a label's or group box's mnemonic goes to the
// next control after it that can hold the focus. Nothing happens when no control has it.
void GoToMnemonic(HWND dialog, char32_t character);

}  // namespace platform::detail
