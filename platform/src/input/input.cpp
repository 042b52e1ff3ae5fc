// Input: a person's clicks and keys, checked against what a person could do now, then queued.
//
// The input path. Each call first checks that a person could give this input now, then queues it;
// the loop delivers it, if it can still be taken then (input_acceptance.h). Clicks go to their
// control; keys and typed characters are given to the window that takes input now, and go to
// whatever has the focus in it when the loop takes them.
#include "platform/input.h"

#include <cstdio>

#include "input/input_flags.h"
#include "message_boxes/message_box_style.h"
#include "messages/message_queue.h"
#include "messages/modal_loop.h"
#include "platform/styles.h"
#include "text/utf8.h"
#include "windows/window_manager.h"

namespace platform::input {
namespace {

using detail::FindRecord;
using detail::WindowRecord;

Outcome Accepted()
{
    return Outcome{};
}
Outcome Refused(std::string why)
{
    return Outcome{false, std::move(why)};
}

std::string HandleText(HWND window)
{
    char text[32];
    std::snprintf(text, sizeof text, "%p", static_cast<void*>(window));
    return text;
}

// "control 1302 "Execute test"" or "window "Network test"", for refusals; an edit's text is its
// contents, not its name.
std::string Named(const WindowRecord& record)
{
    std::string name =
        record.parent != nullptr ? "control " + std::to_string(record.id) : std::string("window");
    if (!record.text.empty() && record.kind != WindowKind::Edit) name += " \"" + record.text + "\"";
    return name;
}

Outcome CheckActiveWindow()
{
    if (detail::InnermostModalWindow() == nullptr) return Refused("no window takes input now");
    return Accepted();
}

// The window exists, lies in the window that takes input, and it and its parents show and are enabled.
Outcome CheckCanTakeInput(HWND window)
{
    const WindowRecord* record = FindRecord(window);
    if (record == nullptr) return Refused("window " + HandleText(window) + " does not exist");
    const HWND active = detail::InnermostModalWindow();
    if (active == nullptr) return Refused("no window takes input now");
    if (detail::TopLevelOf(window) != active) {
        return Refused(Named(*record) + " is not in the active window " + Named(*FindRecord(active)));
    }
    for (const WindowRecord* r = record; r != nullptr; r = FindRecord(r->parent)) {
        const std::string where = r == record ? "" : " (its window " + Named(*r) + ")";
        if (!r->visible) return Refused(Named(*record) + " is hidden" + where);
        if (!r->enabled) return Refused(Named(*record) + " is disabled" + where);
    }
    return Accepted();
}

UINT VirtualKey(Key key)
{
    switch (key) {
        case Key::Tab:
            return VK_TAB;
        case Key::Enter:
            return VK_RETURN;
        case Key::Escape:
            return VK_ESCAPE;
        case Key::Space:
            return VK_SPACE;
        case Key::Left:
            return VK_LEFT;
        case Key::Right:
            return VK_RIGHT;
        case Key::Up:
            return VK_UP;
        case Key::Down:
            return VK_DOWN;
        case Key::Backspace:
            return VK_BACK;
        case Key::Delete:
            return VK_DELETE;
        case Key::Home:
            return VK_HOME;
        case Key::End:
            return VK_END;
    }
    return 0;
}

// Where typed characters will land: the control of the last queued click, if it takes the focus,
// else the focus as it is.
HWND FocusForTyping()
{
    const WindowRecord* clicked = FindRecord(detail::PendingClickTarget());
    if (clicked != nullptr && IsOperable(clicked->kind)) return clicked->handle;
    return detail::FocusedWindow();
}

bool HasCloseBox(const WindowRecord& window)
{
    if (window.kind == WindowKind::MessageBox)
        return detail::CancelAnswerOf(window.message_box_type).has_value();
    return (window.style & WS_SYSMENU) != 0;
}

Outcome ClickWithCaret(HWND control, LPARAM caret)
{
    if (Outcome checked = CheckCanTakeInput(control); !checked) return checked;
    detail::Enqueue(MSG{control, WM_LBUTTONDOWN, 0, caret}, true);
    detail::Enqueue(MSG{control, WM_LBUTTONUP, 0, 0}, true);
    return Accepted();
}

LPARAM ModifierFlags(Modifiers modifiers)
{
    return (modifiers.shift ? detail::kShiftHeld : 0) | (modifiers.alt ? detail::kAltHeld : 0);
}

}  // namespace

Outcome Click(HWND control)
{
    return ClickWithCaret(control, detail::kCaretAtEnd);
}

Outcome ClickAt(HWND control, int caret)
{
    return ClickWithCaret(control, caret < 0 ? 0 : caret);
}

Outcome PressKey(Key key, bool shift)
{
    return PressKey(key, Modifiers{.shift = shift});
}

Outcome PressKey(Key key, Modifiers modifiers)
{
    if (Outcome checked = CheckActiveWindow(); !checked) return checked;
    detail::Enqueue(
        MSG{detail::InnermostModalWindow(), WM_KEYDOWN, VirtualKey(key), ModifierFlags(modifiers)}, true);
    return Accepted();
}

Outcome PressCharacter(char32_t character, Modifiers modifiers)
{
    if (Outcome checked = CheckActiveWindow(); !checked) return checked;
    if (character < 0x20 || character == 0x7F || character > 0x10FFFF)
        return Refused("a key makes no control character; give Backspace, Enter, Tab, ... as keys");
    detail::Enqueue(MSG{detail::InnermostModalWindow(), modifiers.alt ? WM_SYSCHAR : WM_CHAR, character, 0},
                    true);
    return Accepted();
}

Outcome Type(const std::string& text)
{
    if (Outcome checked = CheckActiveWindow(); !checked) return checked;
    const HWND target = FocusForTyping();
    const WindowRecord* record = FindRecord(target);
    if (record == nullptr) return Refused("no control has the focus to type into");
    if (record->kind != WindowKind::Edit)
        return Refused(Named(*record) + " has the focus and is not an edit");
    if (Outcome checked = CheckCanTakeInput(target); !checked) return checked;
    const HWND active = detail::InnermostModalWindow();
    for (std::size_t offset = 0; offset < text.size();) {
        detail::Enqueue(MSG{active, WM_CHAR, detail::NextCodePoint(text, offset), 0}, true);
    }
    return Accepted();
}

Outcome CloseBox(HWND top_level)
{
    if (Outcome checked = CheckCanTakeInput(top_level); !checked) return checked;
    const WindowRecord& record = *FindRecord(top_level);
    if (record.parent != nullptr) return Refused(Named(record) + " is not a top-level window");
    if (!HasCloseBox(record)) return Refused(Named(record) + " has no close box");
    detail::Enqueue(MSG{top_level, WM_SYSCOMMAND, SC_CLOSE, 0}, true);
    return Accepted();
}

}  // namespace platform::input
