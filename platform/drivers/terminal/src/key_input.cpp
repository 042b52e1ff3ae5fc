/*
 * Turns one terminal read into at most one key press for the input path, and tells the caller what
 * came of it. DeliverKey() splits by status: function-key codes go through FunctionKey(), which
 * asks StandardKey() before ExtendedKey(), while characters are either named keys or passed on as
 * themselves. Esc is the one case that reads a second key; if that key does not belong to it, it
 * goes back into the KeyReader and comes out of the following Next(), so both calls must share one
 * reader.
 */
#include "key_input.h"

#include <optional>
#include <string>

#include <platform/input.h>
#include <platform/window_view.h>

namespace platform::terminal {

namespace {

constexpr wint_t kCtrlC = 3;
constexpr wint_t kEscape = 27;
constexpr wint_t kDelete = 127;
constexpr wint_t kCtrlH = 8;

using input::Key;
using input::Modifiers;

constexpr Modifiers kShift{.shift = true, .alt = false};

bool FocusIsOnEdit()
{
    const std::optional<WindowInfo> focus = DescribeWindow(FocusWindow());
    return focus && focus->kind == WindowKind::Edit;
}

bool IsPrintable(wint_t key)
{
    // The upper bound is one past the last Unicode code point, 0x10FFFF; the lower one keeps out
    // control characters such as Tab.
    return key >= 0x20 && key != kDelete && key < 0x110000;
}

// Answers Delivered without looking at what the input path made of the key, so the driver's turn
// ends either way.
KeyAction Press(Key key, Modifiers modifiers = {})
{
    input::PressKey(key, modifiers);
    return KeyAction::Delivered;
}

KeyAction PressCharacter(wint_t key, Modifiers modifiers = {})
{
    input::PressCharacter(static_cast<char32_t>(key), modifiers);
    return KeyAction::Delivered;
}

struct NamedKey {
    Key key;
    Modifiers modifiers;
};

// The keys ncurses has codes of its own for.
std::optional<NamedKey> StandardKey(wint_t code)
{
    switch (code) {
        case KEY_BTAB:
            return NamedKey{Key::Tab, kShift};
        case KEY_ENTER:
            return NamedKey{Key::Enter, {}};
        case KEY_LEFT:
            return NamedKey{Key::Left, {}};
        case KEY_RIGHT:
            return NamedKey{Key::Right, {}};
        case KEY_UP:
            return NamedKey{Key::Up, {}};
        case KEY_DOWN:
            return NamedKey{Key::Down, {}};
        case KEY_HOME:
            return NamedKey{Key::Home, {}};
        case KEY_END:
            return NamedKey{Key::End, {}};
        case KEY_BACKSPACE:
            return NamedKey{Key::Backspace, {}};
        case KEY_DC:
            return NamedKey{Key::Delete, {}};
        case KEY_SLEFT:
            return NamedKey{Key::Left, kShift};
        case KEY_SRIGHT:
            return NamedKey{Key::Right, kShift};
        // ncurses reports Shift+Up and Shift+Down as its scroll-backward and scroll-forward keys,
        // hence the different names.
        case KEY_SR:
            return NamedKey{Key::Up, kShift};
        case KEY_SF:
            return NamedKey{Key::Down, kShift};
        case KEY_SHOME:
            return NamedKey{Key::Home, kShift};
        case KEY_SEND:
            return NamedKey{Key::End, kShift};
        case KEY_SDC:
            return NamedKey{Key::Delete, kShift};
        default:
            return std::nullopt;
    }
}

// Keys with modifiers that xterm-like terminals report and ncurses names only by their terminfo
// names: the digit says which modifiers (2 Shift, 3 Alt, 4 Shift+Alt).
std::optional<NamedKey> ExtendedKey(wint_t code)
{
    struct Named {
        const char* base;
        Key key;
    };
    static constexpr Named kBases[] = {{"kUP", Key::Up},     {"kDN", Key::Down},  {"kLFT", Key::Left},
                                       {"kRIT", Key::Right}, {"kHOM", Key::Home}, {"kEND", Key::End},
                                       {"kDC", Key::Delete}};
    static constexpr Modifiers kByDigit[] = {
        kShift, {.shift = false, .alt = true}, {.shift = true, .alt = true}};
    for (const Named& base : kBases) {
        for (int digit = 2; digit <= 4; ++digit) {
            const std::string name = std::string(base.base) + static_cast<char>('0' + digit);
            if (key_defined(name.c_str()) == static_cast<int>(code)) {
                return NamedKey{base.key, kByDigit[digit - 2]};
            }
        }
    }
    return std::nullopt;
}

KeyAction FunctionKey(wint_t code)
{
    // These two codes carry no key press, so they are answered before any name lookup; the caller
    // redraws or fetches the mouse event itself.
    switch (code) {
        case KEY_RESIZE:
            return KeyAction::Resize;
        case KEY_MOUSE:
            return KeyAction::Mouse;
        default:
            break;
    }
    std::optional<NamedKey> named = StandardKey(code);
    if (!named) named = ExtendedKey(code);
    if (!named) return KeyAction::None;
    return Press(named->key, named->modifiers);
}

// Esc alone, or Alt with the key that came with it.
KeyAction EscapeOrAlt(KeyReader& reader)
{
    // Reads do not wait, so ERR here means that nothing followed Esc. Esc then "f" becomes Alt+f;
    // Esc then Esc presses Escape once and keeps the second for the next turn. This Next() leaves
    // the reader's single slot empty, so keeping a key below cannot overwrite another.
    const KeyRead next = reader.Next();
    if (next.status == OK && IsPrintable(next.key) && next.key != U' ') {
        return PressCharacter(next.key, Modifiers{.shift = false, .alt = true});
    }
    // The key after Esc has its own turn.
    if (next.status != ERR) reader.Keep(next);
    return Press(Key::Escape);
}

}  // namespace

KeyRead KeyReader::Next()
{
    if (kept_) {
        // Copied out before the slot is emptied, so a kept key is handed out once, ahead of newer
        // input.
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
    // The status must be tested before the value, since function-key codes and characters share
    // numbers: 260 is KEY_LEFT with KEY_CODE_YES, but the letter U+0104 with OK.
    if (read.status == KEY_CODE_YES) return FunctionKey(key);
    if (read.status != OK) return KeyAction::None;
    switch (key) {
        case kCtrlC:
            return KeyAction::Close;
        case U'\t':
            return Press(Key::Tab);
        // With nonl() in force the Enter key's carriage return arrives untranslated; a line feed
        // counts as Enter too.
        case U'\r':
        case U'\n':
            return Press(Key::Enter);
        case kEscape:
            return EscapeOrAlt(reader);
        // Terminals differ in which of these two characters Backspace sends. The Delete key itself
        // arrives as KEY_DC.
        case kDelete:
        case kCtrlH:
            return Press(Key::Backspace);
        case U' ':
            // Space clicks a focused button, and is a character like any other in a field.
            if (FocusIsOnEdit()) return PressCharacter(key);
            return Press(Key::Space);
        default:
            break;
    }
    // The layer decides: an edit types it, elsewhere it is a mnemonic.
    if (!IsPrintable(key)) return KeyAction::None;
    return PressCharacter(key);
}

}  // namespace platform::terminal
