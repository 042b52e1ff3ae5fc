/*
 * Answers queries about windows, focus, timers and dialogs from the records and state that the
 * detail layer keeps. Callers get handles and copies, not the records themselves, and a handle
 * without a record gives an empty, false, null or zero answer.
 */
#include "platform/window_view.h"

#include "dialogs/dialog_builder.h"
#include "messages/modal_loop.h"
#include "messages/timers.h"
#include "platform/app.h"
#include "windows/temporary_objects.h"
#include "windows/window_manager.h"

namespace platform {

std::optional<WindowInfo> DescribeWindow(HWND window)
{
    const detail::WindowRecord* record = detail::FindRecord(window);
    if (record == nullptr) return std::nullopt;
    WindowInfo info = *record;  // NOLINT(cppcoreguidelines-slicing): the public part, copied on purpose
    // A record with a site takes its control data from the site at the time of the call, in place
    // of what the record holds.
    if (record->site != nullptr) info.control = record->site->Appearance();
    return info;
}

bool IsWindow(HWND window)
{
    return detail::FindRecord(window) != nullptr;
}

std::vector<HWND> TopLevelWindows()
{
    return detail::TopLevels();
}

HWND ActiveModalWindow()
{
    return detail::InnermostModalWindow();
}

HWND FocusWindow()
{
    return detail::FocusedWindow();
}

HWND FindChild(HWND parent, int id)
{
    const detail::WindowRecord* child = detail::ChildWithId(parent, id);
    return child == nullptr ? nullptr : child->handle;
}

// Zero also stands for a window that does not exist; IsWindow tells the two apart.
int PaintCount(HWND window)
{
    const detail::WindowRecord* record = detail::FindRecord(window);
    return record == nullptr ? 0 : record->paint_count;
}

bool WaitCursorShown()
{
    const CWinApp* app = AfxGetApp();
    return app != nullptr && app->WaitCursorCount() > 0;
}

std::optional<Milliseconds> NextTimerDue()
{
    return detail::EarliestTimerDue();
}

std::string LastDialogFailure()
{
    return detail::LastBuildFailure();
}

HWND EnterButton(const WindowInfo& window, HWND focus)
{
    // Kept only as the fallback: an enabled push button with the focus wins even when it comes
    // after the default one. Without such a button the first default child is the answer, enabled
    // or not.
    HWND default_button = nullptr;
    for (HWND handle : window.children) {
        const std::optional<WindowInfo> child = DescribeWindow(handle);
        if (!child || child->kind != WindowKind::PushButton) continue;
        if (handle == focus && child->enabled) return handle;
        if (child->is_default && default_button == nullptr) default_button = handle;
    }
    return default_button;
}

int TemporaryObjectCount()
{
    return detail::LiveTemporaryObjects();
}

}  // namespace platform
