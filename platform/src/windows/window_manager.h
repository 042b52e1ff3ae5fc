// The window manager: the records of all windows, their tree, the keyboard focus and painting.
//
// Every change of a record goes through these functions, which tell the current driver about it
// (WindowCreated, WindowDestroyed, WindowChanged, Paint). Handles are never reused: a handle of a
// destroyed window names nothing for good. A hidden window is not painted; it stays marked and is
// painted once it shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/installed_driver.h"
#include "platform/driver.h"
#include "windows/window_record.h"

namespace platform::detail {

// Handles count up from here in steps, and are never reused, so a handle's number says at once
// which slot of the record table is its own.
inline constexpr std::uintptr_t kFirstHandle = 0x1010;
inline constexpr std::uintptr_t kHandleStep = 0x10;

// The record table: slot i holds the record of the i-th window created, or null once it is
// destroyed. Read only through FindRecord; trivially destructible, so it outlives every static.
struct RecordSlots {
    const std::unique_ptr<WindowRecord>* slots = nullptr;
    std::size_t count = 0;
};
extern constinit RecordSlots record_slots;

// The record a handle names, or nullptr. Called for nearly every operation, hence inline.
inline WindowRecord* FindRecord(HWND window)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr): a handle is a name, not an address
    const auto number = reinterpret_cast<std::uintptr_t>(window);
    const std::uintptr_t slot = (number - kFirstHandle) / kHandleStep;  // wraps for a number below the first
    if (number % kHandleStep != 0 || slot >= record_slots.count) return nullptr;
    return record_slots.slots[slot].get();
}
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
// The first child of `parent` (in creation order) with this id, or nullptr.
inline WindowRecord* ChildWithId(HWND parent, int id)
{
    WindowRecord* record = FindRecord(parent);
    return record == nullptr ? nullptr : record->child_by_id.Find(id);
}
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
inline void NotifyChanged(const WindowRecord& record, WindowChange change)
{
    InstalledDriver().WindowChanged(record.handle, change);
}

// Enters a window that is not marked yet into the list of windows waiting to be painted.
void MarkForPaint(WindowRecord& record);
// Marks the window for the next repaint. Called for every property set, hence inline: a window
// already marked costs one test.
inline void Invalidate(WindowRecord& record)
{
    if (!record.dirty) MarkForPaint(record);
}
// Paints a marked window now, if it shows; answers whether it painted.
bool PaintIfDirty(WindowRecord& record);
// Paints every marked window that shows; answers whether any was painted.
bool PaintDirtyWindows();

HWND FocusedWindow();
// Moves the keyboard focus (WM_KILLFOCUS to the old window, WM_SETFOCUS to the new one).
void SetFocusTo(HWND window);

}  // namespace platform::detail
