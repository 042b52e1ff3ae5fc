/*
 * Sorts a key press into one of three paths, tried in this order: a named key, Space as a key
 * press, and characters. DeliverKey drops Ctrl and Meta combinations first, so the later steps see
 * only Shift and Alt. Its answer tells the caller whether anything was passed on, not whether the
 * layer accepted it.
 */
#include "key_input.h"

#include <QList>

#include <optional>

#include <platform/input.h>
#include <platform/window_view.h>

namespace platform::qt {

namespace {

std::optional<input::Key> NamedKeyOf(int key)
{
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return input::Key::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return input::Key::Enter;
        case Qt::Key_Escape:
            return input::Key::Escape;
        case Qt::Key_Left:
            return input::Key::Left;
        case Qt::Key_Right:
            return input::Key::Right;
        case Qt::Key_Up:
            return input::Key::Up;
        case Qt::Key_Down:
            return input::Key::Down;
        case Qt::Key_Backspace:
            return input::Key::Backspace;
        case Qt::Key_Delete:
            return input::Key::Delete;
        case Qt::Key_Home:
            return input::Key::Home;
        case Qt::Key_End:
            return input::Key::End;
        default:
            return std::nullopt;
    }
}

bool FocusIsOnEdit()
{
    const std::optional<WindowInfo> focus = DescribeWindow(FocusWindow());
    return focus && focus->kind == WindowKind::Edit;
}

// With Alt held the toolkit may give no text, or another character; the key itself names the
// letter or digit of the mnemonic.
std::optional<char32_t> AltCharacterOf(int key)
{
    // Qt numbers its letter keys in sequence, so Key_C lies two past Key_A and gives U'c', in
    // lower case whatever Shift does.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char32_t>(U'a' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<char32_t>(U'0' + (key - Qt::Key_0));
    return std::nullopt;
}

bool DeliverCharacters(const QString& text)
{
    if (text.isEmpty()) return false;
    // UCS-4 joins surrogate pairs, so a character that takes two QChars is pressed once, not as
    // two halves.
    const QList<uint> characters = text.toUcs4();
    // The whole text is checked before the first press: "a" followed by a control character is
    // dropped entirely, not half typed.
    for (uint character : characters) {
        if (!QChar::isPrint(static_cast<char32_t>(character))) return false;
    }
    for (uint character : characters) input::PressCharacter(static_cast<char32_t>(character));
    return true;
}

}  // namespace

bool DeliverKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    // Qt reports Shift+Tab as Key_Backtab, which NamedKeyOf turns into plain Tab; the shift flag
    // alone then keeps the backward direction.
    const input::Modifiers held{.shift = modifiers.testFlag(Qt::ShiftModifier) || key == Qt::Key_Backtab,
                                .alt = modifiers.testFlag(Qt::AltModifier)};
    if (const std::optional<input::Key> named = NamedKeyOf(key)) {
        input::PressKey(*named, held);
        return true;
    }
    // Space clicks a focused button, and is a character like any other in an edit.
    if (key == Qt::Key_Space && !held.alt && !FocusIsOnEdit()) {
        input::PressKey(input::Key::Space, held);
        return true;
    }
    if (held.alt) {
        const std::optional<char32_t> letter = AltCharacterOf(key);
        // Alt+Space ends here, since the Space branch above excludes Alt.
        if (!letter) return false;
        input::PressCharacter(*letter, input::Modifiers{.alt = true});
        return true;
    }
    return DeliverCharacters(text);
}

}  // namespace platform::qt
