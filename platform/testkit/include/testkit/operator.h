// The operator of a test-kit session: what a person can see and do at a dialog.
//
// Controls are named by id within the active window (the innermost modal window: the dialog, or
// the message box open over it). Input that a person could not give (a click on a disabled or
// hidden control, a click on a dialog under an open message box) is refused: the Try... forms
// answer the refusal, the plain forms report it as a failure. A step acts and the next step sees
// the outcome: what a step gives is judged against the dialog as it is when the step runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <platform/clock.h>
#include <platform/control_container.h>
#include <platform/input.h>
#include <platform/window_view.h>

namespace testkit {

struct MessageBoxView {
    std::string caption;
    std::string text;
    platform::MessageBoxIcon icon = platform::MessageBoxIcon::None;
    std::vector<int> buttons;  // IDOK, IDYES, IDNO, ... in their order on screen
};

class Operator {
public:
    virtual ~Operator() = default;

    // Time.
    // Input and time take effect when the step returns and the loop dispatches what they caused;
    // a step acts, and the next step sees the outcome.
    //
    // Moves the virtual clock to the next armed timer's due time; a failure when none is armed.
    virtual void AdvanceToNextTimer() = 0;
    // Moves the clock at once; every timer due by then fires once, as a late timer does.
    virtual void Advance(platform::Milliseconds by) = 0;
    virtual platform::Milliseconds Now() const = 0;
    // When the next timer is due, if one is armed.
    virtual std::optional<platform::Milliseconds> NextTimerDue() const = 0;

    // Input, to the active window. Input to a control is judged when it is given: a control that an
    // earlier action of the same step would enable is still disabled then, and the failure says so.
    virtual void Click(int id) = 0;
    virtual platform::input::Outcome TryClick(int id) = 0;
    // A click on a control of a window that is not the active one (to check refusals).
    virtual platform::input::Outcome TryClickIn(HWND window, int id) = 0;
    // A click into an edit's text before character `caret` (a plain Click puts the caret at the end).
    virtual void ClickAt(int id, int caret) = 0;
    // Clicks the field and types the text (the field's own rules apply), at the end of its text.
    virtual void TypeInto(int id, const std::string& text) = 0;
    // As a person replaces a field's text: clicks it, selects all of it (Home, Shift+End) and types.
    virtual void ReplaceText(int id, const std::string& text) = 0;
    virtual void Type(const std::string& text) = 0;
    // Tab, Enter, Esc, Space, the arrows, Backspace, Delete, Home and End, with Shift or Alt held.
    virtual void PressKey(platform::input::Key key, bool shift = false) = 0;
    virtual void PressKey(platform::input::Key key, platform::input::Modifiers modifiers) = 0;
    // A key that makes a character: typed into a focused edit, else a mnemonic ('y' in a Yes/No box).
    virtual void PressCharacter(char32_t character, platform::input::Modifiers modifiers = {}) = 0;
    // Alt and a letter: the mnemonic of the control whose text has "&" before the letter.
    virtual void PressAlt(char32_t letter) = 0;
    virtual void CloseBox() = 0;

    // Inspection of the active window's controls.
    virtual HWND ActiveWindow() const = 0;
    virtual HWND Control(int id) const = 0;  // a failure when the id names no control
    virtual platform::WindowInfo Describe(int id) const = 0;
    virtual std::string Text(int id) const = 0;
    virtual bool Enabled(int id) const = 0;
    virtual bool Visible(int id) const = 0;
    virtual bool Checked(int id) const = 0;
    virtual int FocusId() const = 0;  // the id of the focused control, 0 when none
    virtual platform::ControlAppearance Indicator(int id) const = 0;  // a contained control's look

    // The message box open now, if the active window is one.
    virtual std::optional<MessageBoxView> MessageBox() const = 0;
    // Its text; a failure (and the empty text) when none is open.
    virtual std::string MessageBoxText() const = 0;
    // Presses a button of the open message box; a failure when none is open or it lacks the button.
    virtual void Answer(int button_id) = 0;
    // Expects the open message box to be this one (text, icon, buttons in their order) and presses
    // `button_id`. When another box, or none, is open the failure shows both and the script is
    // aborted: the steps written for this box cannot go on.
    virtual void AnswerMessageBox(const std::string& text, platform::MessageBoxIcon icon,
                                  const std::vector<int>& buttons, int button_id) = 0;
};

}  // namespace testkit
