// An edit as a person types into it: characters replace the selection, an ES_NUMBER edit drops
// everything but digits, and a character that would pass the length limit is dropped. The
// selection runs from its anchor (selection_start) to the caret (selection_end); the caret keys
// move the caret, with Shift they extend the selection from the anchor.
#include <algorithm>

#include "input/input_flags.h"
#include "text/utf8.h"
#include "windows/window_manager.h"
#include "windows/window_procs.h"

namespace platform::detail {
namespace {

constexpr char32_t kBackspace = 0x08;

struct Selection {
    int start;
    int end;
    bool empty() const { return start == end; }
};

int Length(const WindowRecord& edit)
{
    return CharacterCount(edit.text);
}

Selection OrderedSelection(const WindowRecord& edit)
{
    const int length = Length(edit);
    const int a = std::clamp(edit.selection_start, 0, length);
    const int b = std::clamp(edit.selection_end, 0, length);
    return {std::min(a, b), std::max(a, b)};
}

void ReplaceSelection(WindowRecord& edit, Selection selection, const std::string& replacement, int caret)
{
    std::string text = edit.text;
    const std::size_t from = ByteOffsetOf(text, selection.start);
    const std::size_t to = ByteOffsetOf(text, selection.end);
    text.replace(from, to - from, replacement);
    SetText(edit, text);
    SetSelection(edit, caret, caret);
}

bool Accepts(const WindowRecord& edit, char32_t character, Selection selection)
{
    if (character < 0x20 || character == 0x7F) return false;
    if (edit.digits_only && (character < U'0' || character > U'9')) return false;
    const int length_after = Length(edit) - (selection.end - selection.start) + 1;
    return edit.edit_limit <= 0 || length_after <= edit.edit_limit;
}

// Backspace and Delete take the selection, or else the character before (after) the caret.
void Erase(WindowRecord& edit, bool forward)
{
    Selection selection = OrderedSelection(edit);
    if (selection.empty()) {
        if (forward ? selection.end == Length(edit) : selection.start == 0) return;
        (forward ? selection.end : selection.start) += forward ? 1 : -1;
    }
    ReplaceSelection(edit, selection, {}, selection.start);
}

void TypeCharacter(WindowRecord& edit, char32_t character)
{
    const Selection selection = OrderedSelection(edit);
    if (character == kBackspace) {
        Erase(edit, false);
    } else if (Accepts(edit, character, selection)) {
        ReplaceSelection(edit, selection, EncodeCodePoint(character), selection.start + 1);
    }
}

// Moves the caret to `caret`; with Shift the anchor stays, so the selection grows or shrinks.
void PlaceCaret(WindowRecord& edit, int caret, bool extend)
{
    caret = std::clamp(caret, 0, Length(edit));
    SetSelection(edit, extend ? std::clamp(edit.selection_start, 0, Length(edit)) : caret, caret);
}

// One character back or on; without Shift a selection collapses to its start or end instead.
void StepCaret(WindowRecord& edit, int step, bool extend)
{
    const Selection selection = OrderedSelection(edit);
    if (!extend && !selection.empty()) {
        PlaceCaret(edit, step < 0 ? selection.start : selection.end, false);
        return;
    }
    PlaceCaret(edit, std::clamp(edit.selection_end, 0, Length(edit)) + step, extend);
}

void PressKey(WindowRecord& edit, WPARAM key, bool shift)
{
    switch (key) {
        case VK_LEFT:
        case VK_UP:  // a single-line edit takes Up and Down as Left and Right
            StepCaret(edit, -1, shift);
            break;
        case VK_RIGHT:
        case VK_DOWN:
            StepCaret(edit, +1, shift);
            break;
        case VK_HOME:
            PlaceCaret(edit, 0, shift);
            break;
        case VK_END:
            PlaceCaret(edit, Length(edit), shift);
            break;
        case VK_BACK:
            Erase(edit, false);
            break;
        case VK_DELETE:
            Erase(edit, true);
            break;
        default:
            break;
    }
}

// A click puts the caret where it lands (at the end when the driver gave no place), selecting
// nothing; keyboard focus is what selects the whole text.
void ClickAt(WindowRecord& edit, LPARAM caret)
{
    const HWND handle = edit.handle;
    SetFocusTo(handle);
    WindowRecord* record = FindRecord(handle);
    if (record == nullptr || FocusedWindow() != handle) return;
    const int length = Length(*record);
    const int place = caret == kCaretAtEnd ? length : static_cast<int>(std::clamp<LPARAM>(caret, 0, length));
    SetSelection(*record, place, place);
}

}  // namespace

LRESULT EditProc(WindowRecord& edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        case WM_LBUTTONDOWN:
            ClickAt(edit, lParam);
            return 0;
        case WM_CHAR:
            TypeCharacter(edit, static_cast<char32_t>(wParam));
            return 0;
        case WM_KEYDOWN:
            PressKey(edit, wParam, (lParam & kShiftHeld) != 0);
            return 0;
        default:
            return 0;
    }
}

}  // namespace platform::detail
