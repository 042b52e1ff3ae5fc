// What a message box style means: its buttons, in their order on screen, its icon and the answer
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

}  // namespace platform::detail
