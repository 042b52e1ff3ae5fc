// What the screen shows at one moment: every visible top-level window (the dialog, a message box
// over it) with the look of each of its controls, taken from the layer's window records. The
// terminal views draw it and compare one snapshot with the next.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <platform/window_view.h>

namespace hostapp {

struct ControlLook {
    int id = 0;
    platform::WindowKind kind = platform::WindowKind::Other;
    std::string text;
    RECT units{};  // dialog units, as the template places it
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    bool focused = false;
    bool is_default = false;
    platform::TextAlignment alignment = platform::TextAlignment::Left;
    std::optional<platform::ControlAppearance> appearance;  // contained controls
};

struct WindowLook {
    HWND handle = nullptr;
    platform::WindowKind kind = platform::WindowKind::Dialog;
    std::string caption;  // the title bar
    std::string message;  // a message box's text
    RECT units{};
    bool modal = false;
    std::vector<ControlLook> controls;  // creation order
};

using ScreenSnapshot = std::vector<WindowLook>;

ScreenSnapshot TakeSnapshot();

}  // namespace hostapp
