// The window manager: the records of all windows, their tree, the keyboard focus and painting.
//
// Every change of a record goes through these functions, which tell the current driver about it
// (WindowCreated, WindowDestroyed, WindowChanged, Paint). Handles are never reused: a handle of a
// destroyed window names nothing for good. A hidden window is not painted; it stays marked and is
// painted once it shows.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/driver.h"
#include "windows/window_record.h"

namespace platform::detail {

// The record a handle names, or nullptr.
WindowRecord* FindRecord(HWND window);
// Enters a new window (its handle is assigned here) under prototype.parent, or among the
// top-level windows when it has none, and tells the driver. `prepare` runs first, with the handle
// assigned; when it throws, the window is removed again unannounced and the exception goes on.
// When telling the driver throws, the window is destroyed again and the exception goes on.
WindowRecord& CreateRecord(WindowRecord prototype, const std::function<void(WindowRecord&)>& prepare = {});
// Destroys the window and its children: WM_DESTROY to the window and then to its children, each
// while its children still exist; then, children before their parent, each window's timers are
// killed, the driver is told, its objects detached, its record removed and PostNcDestroy called on
// its attached object. False for no window.
bool DestroyWindowTree(HWND window);

const std::vector<HWND>& TopLevels();
HWND TopLevelOf(HWND window);
WindowRecord* ChildWithId(HWND parent, int id);
// The window and all its ancestors are visible / enabled.
bool ShownOnScreen(const WindowRecord& record);
bool EnabledWithAncestors(const WindowRecord& record);
// Screen position of a window's client area.
POINT ClientOrigin(const WindowRecord& record);

void SetText(WindowRecord& record, std::string_view text);
// Disabling the focused window, or a window the focus lies in, leaves no window focused.
void SetEnabled(WindowRecord& record, bool enabled);
void SetVisible(WindowRecord& record, bool visible);
void SetChecked(WindowRecord& record, bool checked);
void SetSelection(WindowRecord& record, int start, int end);
void NotifyChanged(const WindowRecord& record, WindowChange change);

// Marks the window for the next repaint.
void Invalidate(WindowRecord& record);
// Paints a marked window now, if it shows; answers whether it painted.
bool PaintIfDirty(WindowRecord& record);
// Paints every marked window that shows; answers whether any was painted.
bool PaintDirtyWindows();

HWND FocusedWindow();
// Moves the keyboard focus (WM_KILLFOCUS to the old window, WM_SETFOCUS to the new one).
void SetFocusTo(HWND window);

}  // namespace platform::detail
