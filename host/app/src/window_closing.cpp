/*
 * Closes the window in front through simulated input: a message box by one of its buttons, another
 * window by its close box or, failing that, Escape. No window in front counts as success.
 */
#include "hostapp/window_closing.h"

#include <platform/input.h>
#include <platform/styles.h>
#include <platform/window_view.h>

namespace hostapp {
namespace {

bool CloseMessageBox(HWND box)
{
    // The order matters: a Yes/No box gets No, and OK is pressed only when neither Cancel nor No
    // takes the click.
    for (int button : {IDCANCEL, IDNO, IDOK}) {
        const HWND child = platform::FindChild(box, button);
        if (child != nullptr && platform::input::Click(child)) return true;
    }
    return false;
}

}  // namespace

bool CloseFrontWindow()
{
    const HWND front = platform::ActiveModalWindow();
    if (front == nullptr) return true;
    const std::optional<platform::WindowInfo> info = platform::DescribeWindow(front);
    if (info && info->kind == platform::WindowKind::MessageBox) return CloseMessageBox(front);
    if (platform::input::CloseBox(front)) return true;
    return static_cast<bool>(platform::input::PressKey(platform::input::Key::Escape));
}

}  // namespace hostapp
