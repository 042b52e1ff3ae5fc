#include "key_input.h"

#include <optional>
#include <string>

#include <platform/input.h>
#include <platform/window_view.h>

namespace platform::qt {

namespace {

constexpr char kBackspace = '\b';

struct DialogKey {
    input::Key key;
    bool shift;
};

std::optional<DialogKey> DialogKeyOf(int key, Qt::KeyboardModifiers modifiers)
{
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    switch (key) {
        case Qt::Key_Tab:
            return DialogKey{input::Key::Tab, shift};
        case Qt::Key_Backtab:
            return DialogKey{input::Key::Tab, true};
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return DialogKey{input::Key::Enter, shift};
        case Qt::Key_Escape:
            return DialogKey{input::Key::Escape, shift};
        case Qt::Key_Left:
            return DialogKey{input::Key::Left, shift};
        case Qt::Key_Right:
            return DialogKey{input::Key::Right, shift};
        case Qt::Key_Up:
            return DialogKey{input::Key::Up, shift};
        case Qt::Key_Down:
            return DialogKey{input::Key::Down, shift};
        default:
            return std::nullopt;
    }
}

bool FocusIsOnEdit()
{
    const std::optional<WindowInfo> focus = DescribeWindow(FocusWindow());
    return focus && focus->kind == WindowKind::Edit;
}

bool IsPrintable(const QString& text)
{
    if (text.isEmpty()) return false;
    for (QChar character : text) {
        if (!character.isPrint()) return false;
    }
    return true;
}

}  // namespace

bool DeliverKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (modifiers & commands) return false;
    if (const std::optional<DialogKey> dialog_key = DialogKeyOf(key, modifiers)) {
        input::PressKey(dialog_key->key, dialog_key->shift);
        return true;
    }
    // An edit takes Backspace as the character it is.
    if (key == Qt::Key_Backspace) {
        input::Type(std::string(1, kBackspace));
        return true;
    }
    // Space clicks a focused button, and is a character like any other in an edit.
    if (key == Qt::Key_Space && !FocusIsOnEdit()) {
        input::PressKey(input::Key::Space, false);
        return true;
    }
    if (!IsPrintable(text)) return false;
    input::Type(text.toStdString());
    return true;
}

}  // namespace platform::qt
