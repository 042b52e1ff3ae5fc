/*
 * Routes a message to the attached object's WindowProc, or else to the procedure for the window's
 * kind. SendToWindow keeps a copy of the message on a shared stack while its handler runs, so a
 * nested send covers the outer message and uncovers it on return or exception.
 */
#include "messages/dispatch.h"

#include <vector>

#include "platform/wnd.h"
#include "windows/window_manager.h"
#include "windows/window_procs.h"

namespace platform::detail {
namespace {

std::vector<MSG>& MessagesInDispatch()
{
    // Never deleted, so it stays usable during static destruction; the reserve lets 32 nested
    // messages go without a reallocation.
    static auto* stack = [] {
        auto* messages = new std::vector<MSG>;
        messages->reserve(32);
        return messages;
    }();
    return *stack;
}

}  // namespace

CurrentMessageScope::CurrentMessageScope(const MSG& message)
{
    MessagesInDispatch().push_back(message);
}
CurrentMessageScope::~CurrentMessageScope()
{
    MessagesInDispatch().pop_back();
}

const MSG* CurrentMessage()
{
    const auto& stack = MessagesInDispatch();
    // Points into the vector, so it holds only until the stack next changes; a nested send may
    // move the storage.
    return stack.empty() ? nullptr : &stack.back();
}

LRESULT SendToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* record = FindRecord(window);
    if (record == nullptr) return 0;
    CurrentMessageScope current(MSG{window, message, wParam, lParam});
    if (record->permanent != nullptr) return record->permanent->WindowProc(message, wParam, lParam);
    return DefaultWindowProc(window, message, wParam, lParam);
}

// Pushes nothing, so a WindowProc that calls this keeps its current message.
LRESULT DefaultWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* record = FindRecord(window);
    if (record == nullptr) return 0;
    switch (record->kind) {
        case WindowKind::PushButton:
        case WindowKind::RadioButton:
        case WindowKind::CheckBox:
            return ButtonProc(*record, message, wParam, lParam);
        case WindowKind::Edit:
            return EditProc(*record, message, wParam, lParam);
        case WindowKind::Dialog:
            return DialogProc(*record, message, wParam, lParam);
        case WindowKind::MessageBox:
            return MessageBoxProc(*record, message, wParam, lParam);
        default:
            return 0;
    }
}

}  // namespace platform::detail
