// Closing the window in front as an operator would, through the input path.
#include "platform/input.h"
#include "platform/styles.h"
#include "platform/window_view.h"

namespace platform::input {
namespace {

bool CloseMessageBox(HWND box)
{
    for (int button : {IDCANCEL, IDNO, IDOK}) {
        const HWND child = FindChild(box, button);
        if (child != nullptr && Click(child)) return true;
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
    if (CloseBox(front)) return true;
    return static_cast<bool>(PressKey(Key::Escape));
}

}  // namespace platform::input
