// Windows: the window manager's records and tree, the focus, painting, and CWnd over them.
//
// The window manager's records: one table indexed by handle number, the list of top-level windows
// in creation order, the windows waiting to be painted and the keyboard focus.
#include "windows/window_manager.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "messages/dispatch.h"
#include "messages/timers.h"
#include "platform/wnd.h"
#include "windows/temporary_objects.h"

namespace platform::detail {

constinit RecordSlots record_slots;

namespace {

// Windows marked for painting, in the order they were marked, each once while it is marked. The
// storage only grows, so marking 64 indicators a second allocates nothing once it has room.
class PaintList {
public:
    void Add(HWND window)
    {
        if (count_ == handles_.size()) [[unlikely]]
            Grow();
        handles_[count_++] = window;
    }
    std::span<const HWND> Handles() const { return {handles_.data(), count_}; }
    void Clear() { count_ = 0; }
    void Swap(PaintList& other) noexcept
    {
        handles_.swap(other.handles_);
        std::swap(count_, other.count_);
    }

private:
    [[gnu::noinline]] void Grow() { handles_.resize(std::max<std::size_t>(64, 2 * handles_.size())); }

    std::vector<HWND> handles_;
    std::size_t count_ = 0;
};

struct WindowTable {
    std::vector<std::unique_ptr<WindowRecord>> records;  // by slot: see FindRecord
    std::vector<HWND> top_levels;
    PaintList waiting_for_paint;
    PaintList paint_batch;
    HWND focus = nullptr;
};

// Made on first use and left alive at exit on purpose: no window outlives the program, and
// drivers or controls of other modules must not be called while the process tears its statics
// down. A plain pointer rather than a function's static, since every mark and paint reads it; the
// window manager runs on one thread.
constinit WindowTable* table = nullptr;

WindowTable& Table()
{
    if (table == nullptr) [[unlikely]]
        table = new WindowTable;
    return *table;
}

// Counts the changes of any window's visibility, so that a painting round can tell that what it
// found out about a parent still holds.
constinit std::uint64_t visibility_changes = 0;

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
    ReleaseSiteObject(record);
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
    ++visibility_changes;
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

namespace {

void Paint(WindowRecord& record)
{
    record.dirty = false;
    ++record.paint_count;
    InstalledDriver().Paint(record.handle);
}

// Whether a window's parent shows, found out once for a run of siblings: a tick marks 64 of them.
class ParentShown {
public:
    bool Of(const WindowRecord& record)
    {
        const std::uint64_t changes = visibility_changes;
        if (!known_ || record.parent != parent_ || changes != changes_) {
            known_ = true;
            const WindowRecord* parent = FindRecord(record.parent);
            parent_ = record.parent;
            changes_ = changes;
            shown_ = parent == nullptr || ShownOnScreen(*parent);
        }
        return shown_;
    }

private:
    bool known_ = false;
    HWND parent_ = nullptr;
    std::uint64_t changes_ = 0;
    bool shown_ = false;
};

}  // namespace

void MarkForPaint(WindowRecord& record)
{
    record.dirty = true;
    Table().waiting_for_paint.Add(record.handle);
}

bool PaintIfDirty(WindowRecord& record)
{
    if (!record.dirty || !ShownOnScreen(record)) return false;
    Paint(record);
    return true;
}

bool PaintDirtyWindows()
{
    // Painting may mark further windows; they wait for the next round.
    PaintList& batch = Table().paint_batch;
    batch.Clear();
    batch.Swap(Table().waiting_for_paint);
    bool painted = false;
    ParentShown parent_shown;
    for (HWND window : batch.Handles()) {
        WindowRecord* record = FindRecord(window);
        if (record == nullptr || !record->dirty) continue;
        if (record->visible && parent_shown.Of(*record)) {
            Paint(*record);
            painted = true;
        } else {
            record->dirty = false;  // hidden: marked again by SetVisible when it shows
        }
    }
    batch.Clear();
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
