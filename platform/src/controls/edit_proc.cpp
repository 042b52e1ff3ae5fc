// An edit as a person types into it: characters replace the selection, an ES_NUMBER edit drops
// everything but digits, and a character that would pass the length limit is dropped.
#include <algorithm>

#include "dialogs/dialog_navigation.h"
#include "text/utf8.h"
#include "windows/window_manager.h"
#include "windows/window_procs.h"

namespace platform::detail {
namespace {

constexpr char32_t kBackspace = 0x08;

struct Selection {
    int start;
    int end;
};

Selection OrderedSelection(const WindowRecord& edit)
{
    const int length = CharacterCount(edit.text);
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
    const int length_after = CharacterCount(edit.text) - (selection.end - selection.start) + 1;
    return edit.edit_limit <= 0 || length_after <= edit.edit_limit;
}

void Backspace(WindowRecord& edit, Selection selection)
{
    if (selection.start == selection.end) {
        if (selection.start == 0) return;
        --selection.start;
    }
    ReplaceSelection(edit, selection, {}, selection.start);
}

void TypeCharacter(WindowRecord& edit, char32_t character)
{
    const Selection selection = OrderedSelection(edit);
    if (character == kBackspace) {
        Backspace(edit, selection);
    } else if (Accepts(edit, character, selection)) {
        ReplaceSelection(edit, selection, EncodeCodePoint(character), selection.start + 1);
    }
}

void MoveCaret(WindowRecord& edit, int step)
{
    const Selection selection = OrderedSelection(edit);
    const int caret = std::clamp(
        (step < 0 ? selection.start : selection.end) + (selection.start == selection.end ? step : 0), 0,
        CharacterCount(edit.text));
    SetSelection(edit, caret, caret);
}

}  // namespace

LRESULT EditProc(WindowRecord& edit, UINT message, WPARAM wParam, LPARAM /*lParam*/)
{
    switch (message) {
        case WM_LBUTTONDOWN:
            FocusDialogControl(edit.handle);
            return 0;
        case WM_CHAR:
            TypeCharacter(edit, static_cast<char32_t>(wParam));
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_LEFT) MoveCaret(edit, -1);
            if (wParam == VK_RIGHT) MoveCaret(edit, +1);
            return 0;
        default:
            return 0;
    }
}

}  // namespace platform::detail
