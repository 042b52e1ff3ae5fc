// Where a message box puts its text and its buttons, and so how big it is.
//
// The text is measured in the box's font by the driver (Driver::TextExtent), or by the layer's
// estimate when the driver does not measure. It is wrapped at spaces (a word too long for a line
// is broken between characters) so that the box is at most about two thirds of the screen wide;
// a longer text makes the box taller. The icon sits at the top left, the text beside it, the
// buttons in a row at the bottom right.
#pragma once

#include <cstddef>
#include <string>

#include "platform/geometry.h"

namespace platform::detail {

// The font a message box's text is measured and drawn in.
inline constexpr const char* kMessageBoxFace = "Arial";
inline constexpr int kMessageBoxPoints = 9;

struct MessageBoxLayout {
    SIZE size{};          // the client area
    RECT text_area{};     // the wrapped text fits in it
    RECT first_button{};  // the leftmost button; the others follow at button_step
    LONG button_step = 0;
};

MessageBoxLayout LayOutMessageBox(const std::string& text, bool with_icon, std::size_t button_count);

}  // namespace platform::detail
