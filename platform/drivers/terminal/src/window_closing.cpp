/*
 * Takes the front modal window and picks the gesture by its kind; a window that cannot be
 * described is handled like a dialog.
 */
#include "window_closing.h"

#include <platform/input.h>
#include <platform/styles.h>
#include <platform/window_view.h>

namespace platform::terminal {

namespace {

bool CloseMessageBox(HWND box)
{
    // An absent button or a refused click passes to the next: a Yes/No box has no Cancel, so No is
    // clicked.
    for (int button : {IDCANCEL, IDNO, IDOK}) {
        const HWND child = FindChild(box, button);
        if (child != nullptr && input::Click(child)) return true;
    }
    return false;
}

}  // namespace

bool CloseFrontWindow()
{
    const HWND front = ActiveModalWindow();
    if (front == nullptr) return true;
    const std::optional<WindowInfo> info = DescribeWindow(front);
    if (info && info->kind == WindowKind::MessageBox) return CloseMessageBox(front);
    if (input::CloseBox(front)) return true;
    return static_cast<bool>(input::PressKey(input::Key::Escape));
}

}  // namespace platform::terminal
