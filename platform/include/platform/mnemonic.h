// Mnemonics in a control's text: "&" marks the character after it as the one a person presses
// (with Alt, or alone off an edit) to reach the control, and is not shown; "&&" shows one "&".
// Drivers show the text without the marks, the marked character underlined.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace platform {

struct ShownText {
    std::string text;                     // as it shows, without the marks
    std::optional<std::size_t> mnemonic;  // the byte offset in `text` of the underlined character
};

PLATFORM_API ShownText ShowMnemonic(std::string_view text);
// The mnemonic of a text, the letters A to Z in lower case; nullopt when it has none.
PLATFORM_API std::optional<char32_t> MnemonicOf(std::string_view text);

}  // namespace platform
