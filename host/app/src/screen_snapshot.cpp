/*
 * Copies what the visible top-level windows show into plain records that can be compared or drawn
 * later. The focus is read once, before the windows, and LookOf marks the one control that holds
 * it. With no visible window the snapshot is empty.
 */
#include "hostapp/screen_snapshot.h"

#include <platform/mnemonic.h>

namespace hostapp {
namespace {

ControlLook LookOf(const platform::WindowInfo& info, HWND focus)
{
    ControlLook look;
    look.id = info.id;
    look.kind = info.kind;
    // An edit shows its text as it is; a caption shows without its mnemonic marks.
    look.text = info.kind == platform::WindowKind::Edit ? info.text : platform::ShowMnemonic(info.text).text;
    look.units = info.dialog_units;
    look.enabled = info.enabled;
    look.visible = info.visible;
    look.checked = info.checked;
    look.focused = info.handle == focus;
    look.is_default = info.is_default;
    look.alignment = info.alignment;
    look.appearance = info.control;
    return look;
}

}  // namespace

ScreenSnapshot TakeSnapshot()
{
    ScreenSnapshot snapshot;
    const HWND focus = platform::FocusWindow();
    for (HWND handle : platform::TopLevelWindows()) {
        const std::optional<platform::WindowInfo> info = platform::DescribeWindow(handle);
        if (!info || !info->visible) continue;
        WindowLook& window = snapshot.emplace_back();
        window.handle = handle;
        window.kind = info->kind;
        const bool message_box = info->kind == platform::WindowKind::MessageBox;
        // A message box keeps its message in text and its title in caption; other windows have
        // their title in text.
        window.caption = message_box ? info->caption : info->text;
        if (message_box) window.message = info->text;
        window.units = info->dialog_units;
        window.modal = info->modal;
        for (HWND child : info->children) {
            // A child that cannot be described is left out, while a hidden one is kept with
            // visible false.
            if (auto child_info = platform::DescribeWindow(child))
                window.controls.push_back(LookOf(*child_info, focus));
        }
    }
    return snapshot;
}

}  // namespace hostapp
