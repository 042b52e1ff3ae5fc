// Windows: the window manager's records and tree, the focus, painting, and CWnd over them.
//
// The window manager's records: one table indexed by handle number, the list of top-level windows
// in creation order, the windows waiting to be painted and the keyboard focus.
#include "windows/window_manager.h"

#include <algorithm>

#include "messages/dispatch.h"
#include "messages/timers.h"
#include "platform/wnd.h"

namespace platform::detail {

constinit RecordSlots record_slots;

namespace {

struct WindowTable {
    std::vector<std::unique_ptr<WindowRecord>> records;  // by slot: see FindRecord
    std::vector<HWND> top_levels;
    std::vector<HWND> waiting_for_paint;
    std::vector<HWND> paint_batch;
    HWND focus = nullptr;
};

// Left alive at exit on purpose: no window outlives the program, and drivers or controls of other
// modules must not be called while the process tears its statics down.
WindowTable& Table()
{
    static auto* table = new WindowTable;
    return *table;
}

// Enters the record into a new slot, which names its handle: an opaque number, never
// dereferenced; counting up means a handle is never reused.
WindowRecord& Enter(std::unique_ptr<WindowRecord> record)
{
    auto& records = Table().records;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): a name, not an address
    record->handle = reinterpret_cast<HWND>(kFirstHandle + kHandleStep * records.size());
    records.push_back(std::move(record));
    record_slots = RecordSlots{records.data(), records.size()};
    return *records.back();
}

// Removes the record from its slot (destroying it); the slot stays empty for good.
void Remove(HWND window)
{
    const auto number = reinterpret_cast<std::uintptr_t>(window);
    Table().records[(number - kFirstHandle) / kHandleStep].reset();
}

void Unlink(const WindowRecord& record)
{
    if (WindowRecord* parent = FindRecord(record.parent)) {
        std::erase(parent->children, record.handle);
        std::erase(parent->child_records, &record);
        parent->child_by_id.Remove(&record, parent->child_records);
    } else {
        std::erase(Table().top_levels, record.handle);
    }
}

bool IsWithin(HWND window, HWND ancestor)
{
    for (WindowRecord* record = FindRecord(window); record != nullptr; record = FindRecord(record->parent)) {
        if (record->handle == ancestor) return true;
    }
    return false;
}

void DropFocusWithin(HWND window)
{
    if (Table().focus != nullptr && IsWithin(Table().focus, window)) Table().focus = nullptr;
}

void ReleaseObjects(WindowRecord& record, CWnd*& permanent)
{
    permanent = record.permanent;
    if (record.permanent != nullptr) record.permanent->m_hWnd = nullptr;
    if (record.temporary != nullptr) record.temporary->m_hWnd = nullptr;
    record.permanent = nullptr;
    record.temporary = nullptr;
}

// Everything that shows once this window shows needs painting.
void InvalidateShownTree(WindowRecord& record)
{
    Invalidate(record);
    for (HWND child : record.children) {
        WindowRecord* child_record = FindRecord(child);
        if (child_record != nullptr && child_record->visible) InvalidateShownTree(*child_record);
    }
}

// Calls the attached object's PostNcDestroy without giving it access to CWnd's protected parts.
struct NcDestroyCaller : CWnd {
    static void Call(CWnd& window) { (window.*(&NcDestroyCaller::PostNcDestroy))(); }
};

}  // namespace

WindowRecord& CreateRecord(WindowRecord prototype, const std::function<void(WindowRecord&)>& prepare)
{
    auto record = std::make_unique<WindowRecord>(std::move(prototype));
    record->paint_count = 0;
    record->dirty = false;
    WindowRecord& entered = Enter(std::move(record));
    if (WindowRecord* parent = FindRecord(entered.parent)) {
        parent->children.push_back(entered.handle);
        parent->child_records.push_back(&entered);
        parent->child_by_id.Add(entered.id, &entered);
    } else {
        entered.parent = nullptr;
        Table().top_levels.push_back(entered.handle);
    }
    if (prepare) {
        try {
            prepare(entered);
        } catch (...) {
            const HWND handle = entered.handle;
            Unlink(entered);
            Remove(handle);
            throw;
        }
    }
    try {
        CurrentDriver().WindowCreated(entered.handle);
    } catch (...) {
        DestroyWindowTree(entered.handle);  // the driver could not show it: it is not kept
        throw;
    }
    Invalidate(entered);
    return entered;
}

namespace {

// WM_DESTROY to the window, then to each of its children and theirs, parents first: each window
// hears of its end while its children still exist.
void SendDestroyMessages(HWND window)
{
    if (WindowRecord* record = FindRecord(window)) record->destroying = true;
    SendToWindow(window, WM_DESTROY);
    const WindowRecord* record = FindRecord(window);
    if (record == nullptr) return;
    const std::vector<HWND> children = record->children;
    for (HWND child : children) {
        const WindowRecord* child_record = FindRecord(child);
        if (child_record != nullptr && !child_record->destroying) SendDestroyMessages(child);
    }
}

// Then the windows go, children before their parent.
void FreeWindowTree(HWND window)
{
    WindowRecord* record = FindRecord(window);
    if (record == nullptr) return;
    const std::vector<HWND> children = record->children;
    for (HWND child : children) {
        const WindowRecord* child_record = FindRecord(child);
        if (child_record != nullptr && !child_record->destroying) SendDestroyMessages(child);  // made late
        FreeWindowTree(child);
    }
    DisarmTimersOf(window);
    DropFocusWithin(window);
    CurrentDriver().WindowDestroyed(window);

    record = FindRecord(window);
    if (record == nullptr) return;
    CWnd* permanent = nullptr;
    ReleaseObjects(*record, permanent);
    Unlink(*record);
    Remove(window);  // destroys the hosted control with the record
    if (permanent != nullptr) NcDestroyCaller::Call(*permanent);
}

}  // namespace

bool DestroyWindowTree(HWND window)
{
    WindowRecord* record = FindRecord(window);
    if (record == nullptr || record->destroying) return false;
    SendDestroyMessages(window);
    FreeWindowTree(window);
    return true;
}

const std::vector<HWND>& TopLevels()
{
    return Table().top_levels;
}

HWND TopLevelOf(HWND window)
{
    WindowRecord* record = FindRecord(window);
    while (record != nullptr && record->parent != nullptr) record = FindRecord(record->parent);
    return record == nullptr ? nullptr : record->handle;
}

WindowRecord* ChildWithId(HWND parent, int id)
{
    WindowRecord* record = FindRecord(parent);
    return record == nullptr ? nullptr : record->child_by_id.Find(id);
}

bool ShownOnScreen(const WindowRecord& record)
{
    for (const WindowRecord* r = &record; r != nullptr; r = FindRecord(r->parent)) {
        if (!r->visible) return false;
    }
    return true;
}

bool EnabledWithAncestors(const WindowRecord& record)
{
    for (const WindowRecord* r = &record; r != nullptr; r = FindRecord(r->parent)) {
        if (!r->enabled) return false;
    }
    return true;
}

POINT ClientOrigin(const WindowRecord& record)
{
    POINT origin{};
    for (const WindowRecord* r = &record; r != nullptr; r = FindRecord(r->parent)) {
        origin.x += r->pixels.left;
        origin.y += r->pixels.top;
    }
    return origin;
}

void NotifyChanged(const WindowRecord& record, WindowChange change)
{
    CurrentDriver().WindowChanged(record.handle, change);
}

void SetText(WindowRecord& record, std::string_view text)
{
    if (record.text == text) return;
    record.text.assign(text);  // in place: a label rewritten every second keeps its storage
    NotifyChanged(record, WindowChange::Text);
    Invalidate(record);
}

void SetEnabled(WindowRecord& record, bool enabled)
{
    if (record.enabled == enabled) return;
    record.enabled = enabled;
    NotifyChanged(record, WindowChange::State);
    Invalidate(record);
    // A disabled window cannot keep the keyboard focus, nor can anything inside it.
    if (!enabled && Table().focus != nullptr && IsWithin(Table().focus, record.handle)) SetFocusTo(nullptr);
}

void SetVisible(WindowRecord& record, bool visible)
{
    if (record.visible == visible) return;
    record.visible = visible;
    NotifyChanged(record, WindowChange::State);
    if (visible) InvalidateShownTree(record);
}

void SetChecked(WindowRecord& record, bool checked)
{
    if (record.checked == checked) return;
    record.checked = checked;
    NotifyChanged(record, WindowChange::State);
    Invalidate(record);
}

void SetSelection(WindowRecord& record, int start, int end)
{
    if (record.selection_start == start && record.selection_end == end) return;
    record.selection_start = start;
    record.selection_end = end;
    NotifyChanged(record, WindowChange::State);
}

void MarkForPaint(WindowRecord& record)
{
    record.dirty = true;
    Table().waiting_for_paint.push_back(record.handle);
}

bool PaintIfDirty(WindowRecord& record)
{
    if (!record.dirty || !ShownOnScreen(record)) return false;
    record.dirty = false;
    ++record.paint_count;
    CurrentDriver().Paint(record.handle);
    return true;
}

bool PaintDirtyWindows()
{
    // Painting may mark further windows; they wait for the next round.
    std::vector<HWND>& batch = Table().paint_batch;
    batch.clear();
    batch.swap(Table().waiting_for_paint);
    bool painted = false;
    for (HWND window : batch) {
        WindowRecord* record = FindRecord(window);
        if (record == nullptr || !record->dirty) continue;
        if (PaintIfDirty(*record)) {
            painted = true;
        } else {
            record->dirty = false;  // hidden: marked again by SetVisible when it shows
        }
    }
    batch.clear();
    return painted;
}

HWND FocusedWindow()
{
    if (FindRecord(Table().focus) == nullptr) Table().focus = nullptr;
    return Table().focus;
}

void SetFocusTo(HWND window)
{
    HWND previous = FocusedWindow();
    if (previous == window || (window != nullptr && FindRecord(window) == nullptr)) return;
    Table().focus = window;
    if (WindowRecord* old_record = FindRecord(previous)) {
        NotifyChanged(*old_record, WindowChange::Focus);
        SendToWindow(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window));
    }
    if (WindowRecord* new_record = FindRecord(window)) {
        NotifyChanged(*new_record, WindowChange::Focus);
        SendToWindow(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous));
    }
}

}  // namespace platform::detail
