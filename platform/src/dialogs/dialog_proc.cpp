/*
 * Handles the messages that close a dialog or message box. In both, a system close command is sent
 * on as WM_CLOSE, so the two ways of closing meet in one place. A dialog then turns it into an
 * IDCANCEL command, while a message box ends its own modal loop with an answer.
 */
#include "message_boxes/message_box_style.h"
#include "messages/dispatch.h"
#include "messages/modal_loop.h"
#include "platform/styles.h"
#include "windows/window_manager.h"
#include "windows/window_procs.h"

namespace platform::detail {
namespace {

bool IsCloseCommand(WPARAM wParam)
{
    // The low four bits are reserved for the system in WM_SYSCOMMAND, so 0xF063 counts as SC_CLOSE
    // (0xF060) too.
    return (wParam & 0xFFF0u) == SC_CLOSE;
}

HWND ChildHandle(HWND parent, int id)
{
    WindowRecord* child = ChildWithId(parent, id);
    return child == nullptr ? nullptr : child->handle;
}

}  // namespace

LRESULT DialogProc(WindowRecord& dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/)
{
    const HWND window = dialog.handle;
    switch (message) {
        case WM_SYSCOMMAND:
            if (IsCloseCommand(wParam)) SendToWindow(window, WM_CLOSE);
            return 0;
        case WM_CLOSE:
            // Sent even when there is no Cancel button; the handle is then null.
            SendCommand(window, IDCANCEL, ChildHandle(window, IDCANCEL));
            return 0;
        default:
            return 0;
    }
}

LRESULT MessageBoxProc(WindowRecord& box, UINT message, WPARAM wParam, LPARAM /*lParam*/)
{
    const HWND window = box.handle;
    switch (message) {
        case WM_COMMAND:
            // The id becomes the answer, but only if a child has it.
            if (ChildWithId(window, LOWORD(wParam)) != nullptr) EndModalLoop(window, LOWORD(wParam));
            return 0;
        case WM_SYSCOMMAND:
            if (IsCloseCommand(wParam)) SendToWindow(window, WM_CLOSE);
            return 0;
        case WM_CLOSE:
            // A box type without a cancel answer stays open.
            if (std::optional<int> answer = CancelAnswerOf(box.message_box_type))
                EndModalLoop(window, *answer);
            return 0;
        default:
            return 0;
    }
}

}  // namespace platform::detail
