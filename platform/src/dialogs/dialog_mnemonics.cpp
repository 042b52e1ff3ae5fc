/*
 * Finds the control that a typed mnemonic means and focuses or clicks it. GoToMnemonic lists the
 * dialog's controls starting after the focused one and takes the first that answers to the folded
 * character. What follows depends on that control: a label or group box passes the focus on, a
 * shared mnemonic only moves the focus, and an unshared one also clicks.
 */
#include "dialogs/dialog_mnemonics.h"

#include <algorithm>
#include <vector>

#include "dialogs/dialog_navigation.h"
#include "platform/mnemonic.h"
#include "windows/window_manager.h"
#include "windows/window_procs.h"

namespace platform::detail {
namespace {

// As MnemonicOf gives the letters.
char32_t LowerCase(char32_t character)
{
    // Folds A to Z only: 'F' becomes 'f', while an accented capital stays as it is.
    return character >= U'A' && character <= U'Z' ? character - U'A' + U'a' : character;
}

// For other kinds, such as an edit, an "&" in the text is not taken as a mnemonic.
bool HasMnemonics(const WindowRecord& control)
{
    switch (control.kind) {
        case WindowKind::PushButton:
        case WindowKind::RadioButton:
        case WindowKind::CheckBox:
        case WindowKind::GroupBox:
        case WindowKind::Static:
            return true;
        default:
            return false;
    }
}

bool Answers(const WindowRecord& control, char32_t folded)
{
    return HasMnemonics(control) && IsUsable(control) && MnemonicOf(control.text) == folded;
}

// The controls of the dialog in creation order, starting after the focused one.
std::vector<WindowRecord*> ControlsAfterFocus(const WindowRecord& dialog)
{
    std::vector<WindowRecord*> controls(dialog.child_records.begin(), dialog.child_records.end());
    const auto focus = std::find_if(controls.begin(), controls.end(),
                                    [](const WindowRecord* c) { return c->handle == FocusedWindow(); });
    // With controls A B C D and the focus on B the order becomes C D A B. The focused control
    // comes last, so it is found only when no other answers. Without a focused control the
    // creation order stays.
    if (focus != controls.end()) std::rotate(controls.begin(), focus + 1, controls.end());
    return controls;
}

// A label's mnemonic is for the control it labels: the next one after it that can take the focus.
HWND LabelledControl(const WindowRecord& dialog, const WindowRecord& label)
{
    const auto& controls = dialog.child_records;
    auto it = std::find(controls.begin(), controls.end(), &label);
    if (it == controls.end()) return nullptr;
    // Stops at the end without wrapping, so a label with no focusable control after it leads
    // nowhere.
    for (++it; it != controls.end(); ++it) {
        if (IsUsable(**it) && IsOperable((*it)->kind)) return (*it)->handle;
    }
    return nullptr;
}

}  // namespace

void GoToMnemonic(HWND dialog, char32_t character)
{
    const WindowRecord* record = FindRecord(dialog);
    if (record == nullptr) return;
    const char32_t folded = LowerCase(character);
    const std::vector<WindowRecord*> controls = ControlsAfterFocus(*record);
    const auto first = std::find_if(controls.begin(), controls.end(),
                                    [folded](const WindowRecord* c) { return Answers(*c, folded); });
    if (first == controls.end()) return;
    WindowRecord& found = **first;
    if (!IsOperable(found.kind)) {
        if (HWND labelled = LabelledControl(*record, found)) FocusByKeyboard(labelled);
        return;
    }
    // Searching past the first match is enough, because nothing before it answered.
    const bool shared = std::any_of(first + 1, controls.end(),
                                    [folded](const WindowRecord* c) { return Answers(*c, folded); });
    if (shared) {
        FocusByKeyboard(found.handle);  // several share it: each press goes on to the next one
        return;
    }
    const HWND button = found.handle;
    // Not FocusByKeyboard: that would already click an unchecked automatic radio button, and the
    // click below would then be a second one.
    FocusDialogControl(button);
    ClickButton(button);
}

}  // namespace platform::detail
