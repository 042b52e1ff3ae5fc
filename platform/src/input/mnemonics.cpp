// Alt with a letter: the control a caption's '&' marks, found through the window view and clicked
// through the input path, so the same checks apply as to a click.
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/window_view.h"
#include "text/utf8.h"

namespace platform::input {
namespace {

char32_t Folded(char32_t character)
{
    return character >= U'A' && character <= U'Z' ? character - U'A' + U'a' : character;
}

// The character after the first single '&' of a caption ("&&" is a plain '&'), or 0.
char32_t MarkedCharacter(const std::string& caption)
{
    for (std::size_t offset = 0; offset < caption.size();) {
        if (detail::NextCodePoint(caption, offset) != U'&' || offset >= caption.size()) continue;
        const char32_t next = detail::NextCodePoint(caption, offset);
        if (next != U'&') return next;
    }
    return 0;
}

bool TakesFocus(const WindowInfo& window)
{
    switch (window.kind) {
        case WindowKind::PushButton:
        case WindowKind::RadioButton:
        case WindowKind::CheckBox:
        case WindowKind::Edit:
            return window.visible && window.enabled;
        default:
            return false;
    }
}

void Flatten(const WindowInfo& parent, std::vector<WindowInfo>& out)
{
    for (HWND handle : parent.children) {
        std::optional<WindowInfo> child = DescribeWindow(handle);
        if (!child) continue;
        const WindowInfo copy = *child;
        out.push_back(std::move(*child));
        Flatten(copy, out);
    }
}

}  // namespace

Outcome PressMnemonic(char32_t character)
{
    const std::optional<WindowInfo> window = DescribeWindow(ActiveModalWindow());
    if (!window) return Outcome{false, "no window takes input now"};
    std::vector<WindowInfo> controls;
    Flatten(*window, controls);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const WindowInfo& control = controls[i];
        if (!control.visible || Folded(MarkedCharacter(control.text)) != Folded(character)) continue;
        if (TakesFocus(control)) return Click(control.handle);
        if (control.kind != WindowKind::Static && control.kind != WindowKind::GroupBox) continue;
        for (std::size_t next = i + 1; next < controls.size(); ++next) {
            if (TakesFocus(controls[next])) return Click(controls[next].handle);
        }
    }
    return Outcome{
        false, "no control of the window in front is marked with Alt+" + detail::EncodeCodePoint(character)};
}

}  // namespace platform::input
