#include "key_input.h"

#include <optional>
#include <string>

#include <platform/input.h>
#include <platform/window_view.h>

#include "canvas.h"

namespace platform::terminal {

namespace {

constexpr wint_t kCtrlC = 3;
constexpr wint_t kEscape = 27;
constexpr wint_t kDelete = 127;
constexpr wint_t kCtrlH = 8;
constexpr char kBackspace = '\b';

bool FocusIsOnEdit()
{
    const std::optional<WindowInfo> focus = DescribeWindow(FocusWindow());
    return focus && focus->kind == WindowKind::Edit;
}

bool IsPrintable(wint_t key)
{
    return key >= 0x20 && key != kDelete && key < 0x110000;
}

KeyAction Press(input::Key key, bool shift = false)
{
    input::PressKey(key, shift);
    return KeyAction::Delivered;
}

KeyAction TypeText(const std::string& text)
{
    input::Type(text);
    return KeyAction::Delivered;
}

KeyAction FunctionKey(wint_t key)
{
    switch (key) {
        case KEY_BTAB:
            return Press(input::Key::Tab, true);
        case KEY_ENTER:
            return Press(input::Key::Enter);
        case KEY_LEFT:
            return Press(input::Key::Left);
        case KEY_RIGHT:
            return Press(input::Key::Right);
        case KEY_UP:
            return Press(input::Key::Up);
        case KEY_DOWN:
            return Press(input::Key::Down);
        case KEY_SLEFT:
            return Press(input::Key::Left, true);
        case KEY_SRIGHT:
            return Press(input::Key::Right, true);
        case KEY_SR:
            return Press(input::Key::Up, true);
        case KEY_SF:
            return Press(input::Key::Down, true);
        case KEY_BACKSPACE:
            return TypeText(std::string(1, kBackspace));
        case KEY_RESIZE:
            return KeyAction::Resize;
        case KEY_MOUSE:
            return KeyAction::Mouse;
        default:
            return KeyAction::None;
    }
}

// Esc alone, or Alt with the character that came with it.
KeyAction EscapeOrAlt(KeyReader& reader)
{
    const KeyRead next = reader.Next();
    if (next.status == OK && IsPrintable(next.key) && next.key != U' ') {
        input::PressMnemonic(static_cast<char32_t>(next.key));
        return KeyAction::Delivered;
    }
    // The key after Esc has its own turn.
    if (next.status != ERR) reader.Keep(next);
    return Press(input::Key::Escape);
}

}  // namespace

KeyRead KeyReader::Next()
{
    if (kept_) {
        const KeyRead read = *kept_;
        kept_.reset();
        return read;
    }
    KeyRead read;
    read.status = get_wch(&read.key);
    return read;
}

KeyAction DeliverKey(const KeyRead& read, KeyReader& reader)
{
    const wint_t key = read.key;
    if (read.status == KEY_CODE_YES) return FunctionKey(key);
    if (read.status != OK) return KeyAction::None;
    switch (key) {
        case kCtrlC:
            return KeyAction::Close;
        case U'\t':
            return Press(input::Key::Tab);
        case U'\r':
        case U'\n':
            return Press(input::Key::Enter);
        case kEscape:
            return EscapeOrAlt(reader);
        case kDelete:
        case kCtrlH:
            return TypeText(std::string(1, kBackspace));
        case U' ':
            // Space clicks a focused button, and is a character like any other in a field.
            if (FocusIsOnEdit()) return TypeText(" ");
            return Press(input::Key::Space);
        default:
            break;
    }
    if (!IsPrintable(key) || !FocusIsOnEdit()) return KeyAction::None;
    return TypeText(Utf8Of(std::u32string(1, static_cast<char32_t>(key))));
}

}  // namespace platform::terminal
