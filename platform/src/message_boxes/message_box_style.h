// What a message box style means: its buttons, in their order on screen (their texts with the
// mnemonics a person presses, "&Yes"), its default button, its icon and the answer
// that Esc and the close box give (none for the styles without a cancelling button, such as
// MB_YESNO).
#pragma once

#include <optional>
#include <span>

#include "platform/window_view.h"

namespace platform::detail {

struct MessageBoxButton {
    int id;
    const char* text;
};

std::span<const MessageBoxButton> ButtonsOf(UINT type);
MessageBoxIcon IconOf(UINT type);
std::optional<int> CancelAnswerOf(UINT type);
// The index of the default button, which has the focus when the box opens: MB_DEFBUTTON2 the
// second, ...; the first when the style names a button the box does not have.
std::size_t DefaultButtonOf(UINT type);

}  // namespace platform::detail
