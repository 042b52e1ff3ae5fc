// A key read from the terminal, handed to the layer's input path.
#pragma once

#include "curses_api.h"

#include <optional>

namespace platform::terminal {

enum class KeyAction {
    None,       // nothing for the layer (a key it has no name for)
    Delivered,  // handed to the input path (accepted or refused there)
    Close,      // Ctrl+C: close the windows
    Resize,     // the terminal changed size
    Mouse,      // a mouse report waits to be read
};

struct KeyRead {
    int status = ERR;  // as get_wch answers: OK for a character, KEY_CODE_YES for a function key
    wint_t key = 0;
};

// Reads keys without waiting, with room to keep one read ahead for the next turn.
class KeyReader {
public:
    KeyRead Next();
    void Keep(KeyRead read) { kept_ = read; }

private:
    std::optional<KeyRead> kept_;
};

// Hands a key to the input path in the keyboard's terms: named keys with Shift and Alt, and every
// key that makes a character as that character, for the layer to type or take as a mnemonic. Esc
// followed at once by a character is that character with Alt, as terminals send it; Esc followed by
// anything else is Esc, and the key after it is kept.
KeyAction DeliverKey(const KeyRead& read, KeyReader& reader);

}  // namespace platform::terminal
