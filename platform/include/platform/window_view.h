// A read-only view of the window manager's records, for drivers and the test kit.
//
// Everything a driver shows and a test inspects is here; the layer holds it, nobody copies it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/control_container.h"
#include "platform/geometry.h"
#include "platform/types.h"

namespace platform {

enum class WindowKind {
    Dialog,      // a dialog built from a template
    MessageBox,  // a message box (its buttons are PushButton children)
    Static,      // a label; alignment from SS_ bits of the style
    GroupBox,
    PushButton,   // BS_PUSHBUTTON and BS_DEFPUSHBUTTON (see is_default)
    RadioButton,  // BS_AUTORADIOBUTTON
    CheckBox,
    Edit,
    ContainedControl,
    Other,
};

// Whether a window of this kind is a control a person operates: it takes clicks and the focus.
// Labels, group boxes and contained controls take neither.
constexpr bool IsOperable(WindowKind kind)
{
    switch (kind) {
        case WindowKind::PushButton:
        case WindowKind::RadioButton:
        case WindowKind::CheckBox:
        case WindowKind::Edit:
            return true;
        default:
            return false;
    }
}

enum class TextAlignment { Left, Centre, Right };

enum class MessageBoxIcon { None, Stop, Question, Exclamation, Information };

struct WindowInfo {
    HWND handle = nullptr;
    WindowKind kind = WindowKind::Other;
    int id = 0;
    DWORD style = 0;
    DWORD ex_style = 0;
    std::string class_name;
    std::string text;
    RECT dialog_units{};  // as the template gives it (zero for windows not from a template)
    RECT pixels{};        // client coordinates of the parent; screen coordinates for top-level windows
    HWND parent = nullptr;
    HWND owner = nullptr;        // top-level windows: the window disabled while this one is modal
    std::vector<HWND> children;  // creation order, which is also the tab order
    bool enabled = true;
    bool visible = false;
    bool checked = false;
    bool is_default = false;   // a default push button
    bool group_start = false;  // WS_GROUP
    bool tab_stop = false;     // WS_TABSTOP
    int edit_limit = 0;        // 0: no limit
    bool digits_only = false;  // ES_NUMBER
    int selection_start = 0;   // the selected part of an edit's text
    int selection_end = 0;
    TextAlignment alignment = TextAlignment::Left;
    MessageBoxIcon icon = MessageBoxIcon::None;
    std::string caption;                       // message boxes: the title bar's text (`text` is the message)
    RECT text_area{};                          // message boxes: where the message goes (client coordinates)
    std::optional<ControlAppearance> control;  // a contained control's look
    std::string font_name;  // top-level windows: the template's font (message boxes: the text's)
    int font_points = 0;
    SIZE base_units{};   // top-level windows: pixels per 4 horizontal / 8 vertical dialog units
    bool modal = false;  // a top-level window running a modal loop now
};

// Nullopt for a handle that names no window (never created, or destroyed).
PLATFORM_API std::optional<WindowInfo> DescribeWindow(HWND window);
PLATFORM_API bool IsWindow(HWND window);
// Top-level windows in creation order (dialogs, message boxes).
PLATFORM_API std::vector<HWND> TopLevelWindows();
// The innermost window that takes input now: the top-level window of the innermost modal loop.
PLATFORM_API HWND ActiveModalWindow();
PLATFORM_API HWND FocusWindow();
// The push button of `window` that Enter presses, which a driver marks: the focused child push
// button (an enabled one: a disabled button cannot have taken the focus), else the default one;
// null when there is neither.
PLATFORM_API HWND EnterButton(const WindowInfo& window, HWND focus);
PLATFORM_API HWND FindChild(HWND parent, int id);
// How many times the window has been painted since it was created.
PLATFORM_API int PaintCount(HWND window);
// Whether the application's wait cursor shows.
PLATFORM_API bool WaitCursorShown();
// When the next armed timer is due on the current clock; nullopt when none is armed.
PLATFORM_API std::optional<Milliseconds> NextTimerDue();
// Why the last dialog that could not be built (DoModal answered -1) failed: the missing or
// malformed template, the control that could not be created. Empty before any such failure.
PLATFORM_API std::string LastDialogFailure();
// How many temporary CWnd objects (made by FromHandle and GetDlgItem) are alive now; the loop
// releases them when it is next idle.
PLATFORM_API int TemporaryObjectCount();

}  // namespace platform
