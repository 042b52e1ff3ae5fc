// Every operation looks its control up in the window that takes input now, hands the action to the
// input path and turns a refusal into a failure that names the step, the action and the reason.
#include "scripted_operator.h"

#include <algorithm>
#include <utility>

#include <platform/styles.h>
#include <platform/window_view.h>

#include "window_names.h"

namespace testkit {
namespace {

using platform::input::Outcome;

// Gives the kit's own refusals the same shape as those of the input path, so callers handle both
// alike.
Outcome Refused(std::string reason)
{
    return Outcome{false, std::move(reason)};
}

// A message box in front is called out separately, because a step aimed at the dialog underneath
// fails here when an unexpected box has opened over it.
std::string MissingControl(HWND window, int id)
{
    const auto info = platform::DescribeWindow(window);
    if (info && info->kind == platform::WindowKind::MessageBox) {
        return "a message box is open (" + NameOf(window) + ") and it has no control " + std::to_string(id);
    }
    return NameOf(window) + " has no control " + std::to_string(id);
}

const char* KeyName(platform::input::Key key)
{
    using platform::input::Key;
    switch (key) {
        case Key::Tab:
            return "Tab";
        case Key::Enter:
            return "Enter";
        case Key::Escape:
            return "Esc";
        case Key::Space:
            return "Space";
        case Key::Left:
            return "Left";
        case Key::Right:
            return "Right";
        case Key::Up:
            return "Up";
        case Key::Down:
            return "Down";
        case Key::Backspace:
            return "Backspace";
        case Key::Delete:
            return "Delete";
        case Key::Home:
            return "Home";
        case Key::End:
            return "End";
    }
    // Reached only by a value outside the enumerators above; the failure text still gets a name.
    return "?";
}

// Shift comes before Alt whatever the key: with both set, Tab reads "Shift+Alt+Tab".
std::string WithModifiers(platform::input::Modifiers modifiers, const std::string& key)
{
    return std::string(modifiers.shift ? "Shift+" : "") + (modifiers.alt ? "Alt+" : "") + key;
}

std::string CharacterName(char32_t character)
{
    // The range is printable ASCII, space to tilde, so the cast to char loses nothing and control
    // characters stay out of the message.
    if (character >= 0x20 && character < 0x7F) return std::string("'") + static_cast<char>(character) + "'";
    return "U+" + std::to_string(static_cast<unsigned long>(character));
}

const char* IconName(platform::MessageBoxIcon icon)
{
    using platform::MessageBoxIcon;
    switch (icon) {
        case MessageBoxIcon::None:
            return "no icon";
        case MessageBoxIcon::Stop:
            return "stop";
        case MessageBoxIcon::Question:
            return "question";
        case MessageBoxIcon::Exclamation:
            return "exclamation";
        case MessageBoxIcon::Information:
            return "information";
    }
    return "?";
}

// Ids without a name here appear as their number, so a box with custom buttons can still be
// described.
std::string ButtonName(int id)
{
    switch (id) {
        case IDOK:
            return "OK";
        case IDCANCEL:
            return "Cancel";
        case IDYES:
            return "Yes";
        case IDNO:
            return "No";
        default:
            return std::to_string(id);
    }
}

std::string ButtonList(const std::vector<int>& buttons)
{
    std::string list;
    for (int id : buttons) list += (list.empty() ? "" : ", ") + ButtonName(id);
    return "buttons " + list;
}

// Used for the expected box and for the one found, so the two halves of a failure compare word for
// word, as in "Done" (information, buttons OK).
std::string BoxDescription(const std::string& text, platform::MessageBoxIcon icon,
                           const std::vector<int>& buttons)
{
    return "\"" + text + "\" (" + IconName(icon) + ", " + ButtonList(buttons) + ")";
}

// Looks only at direct children that are push buttons, so another child of the box with the same
// id is never taken for the answer. Gives nullptr when no button matches.
HWND ButtonOf(const platform::WindowInfo& box, int id)
{
    for (HWND child : box.children) {
        const auto info = platform::DescribeWindow(child);
        if (info && info->kind == platform::WindowKind::PushButton && info->id == id) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

void ScriptedOperator::BeginStep(const std::string& label)
{
    // Comes before the actions of the old step are cleared. When the session has just reported on
    // idle, nothing is held and this does nothing.
    ReportDeferredRefusals();
    step_label_ = label;
    deferred_.BeginStep(label);
}

// Reporting does not stop the step by itself: when the handler returns, the caller carries on.
// Callers that cannot continue must return after this.
void ScriptedOperator::Fail(const std::string& message) const
{
    ReportFailure(step_label_ + ": " + message);
}

void ScriptedOperator::Require(const Outcome& outcome, const std::string& action)
{
    if (outcome) {
        // Only accepted actions are noted, since a refused one cannot be what later enables a
        // control.
        deferred_.NoteAction(action);
    } else {
        Fail(action + " refused: " + outcome.refusal);
    }
}

// Three things must hold to defer: the input was refused, the control exists but is disabled or
// hidden, and the step already has an accepted action. A step that clicks control 5 and then the
// disabled control 6 has the second refusal held; a step that only clicks 6 fails at once.
void ScriptedOperator::RequireFor(HWND control, const Outcome& outcome, const std::string& action)
{
    const auto info = platform::DescribeWindow(control);
    const bool unusable = info && (!info->enabled || !info->visible);
    if (!outcome && unusable && deferred_.HasEarlierActions()) {
        deferred_.Defer(control, action, outcome.refusal);
        return;
    }
    Require(outcome, action);
}

void ScriptedOperator::ReportDeferredRefusals()
{
    deferred_.Report([](const std::string& message) { ReportFailure(message); });
}

// Writes `refusal` only when it returns nullptr, so callers must check the returned handle before
// they use the outcome. Only the active modal window is searched, which keeps input away from
// windows beneath it.
HWND ScriptedOperator::ControlForInput(int id, Outcome& refusal) const
{
    HWND active = platform::ActiveModalWindow();
    if (active == nullptr) {
        refusal = Refused("no window takes input (no modal loop runs)");
        return nullptr;
    }
    HWND control = platform::FindChild(active, id);
    if (control == nullptr) refusal = Refused(MissingControl(active, id));
    return control;
}

// Time.

void ScriptedOperator::AdvanceToNextTimer()
{
    const std::optional<platform::Milliseconds> due = platform::NextTimerDue();
    if (!due) {
        Fail("no timer is armed, so there is no next timer to advance to");
        return;
    }
    // The due time is a point on the clock, not a delay, hence AdvanceTo and not Advance.
    clock_.AdvanceTo(*due);
    // Moving time counts as an action because a timer that has come due may enable a control once
    // the loop dispatches it. Input refused later in this step can then be held.
    deferred_.NoteAction("advancing to the next timer");
}

void ScriptedOperator::Advance(platform::Milliseconds by)
{
    // Zero passes and is noted like any other advance; only a negative amount is refused, and the
    // clock then stays where it was.
    if (by < platform::Milliseconds::zero()) {
        Fail("time cannot go back (" + std::to_string(by.count()) + " ms)");
        return;
    }
    clock_.Advance(by);
    deferred_.NoteAction("advancing the clock");
}

platform::Milliseconds ScriptedOperator::Now() const
{
    return clock_.Now();
}

std::optional<platform::Milliseconds> ScriptedOperator::NextTimerDue() const
{
    return platform::NextTimerDue();
}

// Input.

void ScriptedOperator::ClickControl(int id, const std::string& action, int caret)
{
    Outcome outcome;
    HWND control = ControlForInput(id, outcome);
    if (control == nullptr) {
        // Reported at once, because without a control there is nothing whose state could be judged
        // again later.
        Fail(action + " refused: " + outcome.refusal);
        return;
    }
    outcome = caret < 0 ? platform::input::Click(control) : platform::input::ClickAt(control, caret);
    RequireFor(control, outcome, action);
}

void ScriptedOperator::Click(int id)
{
    ClickControl(id, "a click on control " + std::to_string(id), -1);
}

// Hands a refusal back without reporting it, so a step can check that a click is refused. An
// accepted click is still noted and can explain a later refusal in the step.
Outcome ScriptedOperator::TryClick(int id)
{
    HWND active = platform::ActiveModalWindow();
    if (active == nullptr) {
        return Refused("no window takes input (no modal loop runs)");
    }
    return TryClickIn(active, id);
}

// The window need not be the active one, so a step can try a click on a dialog that lies under
// another. Whether the input path takes it is told by the outcome.
Outcome ScriptedOperator::TryClickIn(HWND window, int id)
{
    if (!platform::IsWindow(window)) {
        return Refused("the window does not exist");
    }
    HWND control = platform::FindChild(window, id);
    if (control == nullptr) {
        return Refused(MissingControl(window, id));
    }
    Outcome outcome = platform::input::Click(control);
    if (outcome) deferred_.NoteAction("a click on control " + std::to_string(id));
    return outcome;
}

void ScriptedOperator::ClickAt(int id, int caret)
{
    // The position is clamped because ClickControl reads a negative one as a plain click: -3
    // clicks before character 0, while the failure text still says -3.
    ClickControl(id,
                 "a click on control " + std::to_string(id) + " before character " + std::to_string(caret),
                 std::max(caret, 0));
}

void ScriptedOperator::TypeInto(int id, const std::string& text)
{
    const std::string action = "typing '" + text + "' into control " + std::to_string(id);
    Outcome outcome;
    HWND control = ControlForInput(id, outcome);
    if (control != nullptr) outcome = platform::input::Click(control);
    // Covers both a missing control and a refused click. Typing stops here, since the text would
    // otherwise go to whichever field has the focus.
    if (!outcome) {
        RequireFor(control, outcome, action);
        return;
    }
    Require(platform::input::Type(text), action);  // lands in the field the queued click focuses
}

// Clicks the field, then selects from Home to Shift+End and overwrites the selection. The keys
// name no control and rely on the focus the queued click brings, so a refused click must end the
// operation before them.
void ScriptedOperator::ReplaceText(int id, const std::string& text)
{
    const std::string action = "replacing the text of control " + std::to_string(id) + " by '" + text + "'";
    Outcome outcome;
    HWND control = ControlForInput(id, outcome);
    if (control != nullptr) outcome = platform::input::Click(control);
    if (!outcome) {
        RequireFor(control, outcome, action);
        return;
    }
    using platform::input::Key;
    Require(platform::input::PressKey(Key::Home), action);
    Require(platform::input::PressKey(Key::End, platform::input::Modifiers{.shift = true}), action);
    // Typing nothing into the selection would leave it: an empty text is the selection erased.
    Require(text.empty() ? platform::input::PressKey(Key::Delete) : platform::input::Type(text), action);
}

// Goes to the focus and names no control, so a refusal is reported immediately and never held.
void ScriptedOperator::Type(const std::string& text)
{
    Require(platform::input::Type(text), "typing '" + text + "'");
}

void ScriptedOperator::PressKey(platform::input::Key key, bool shift)
{
    PressKey(key, platform::input::Modifiers{.shift = shift});
}

void ScriptedOperator::PressKey(platform::input::Key key, platform::input::Modifiers modifiers)
{
    // The key itself serves as the action's name, so a refusal reads like "Shift+Tab refused: ..."
    // after the step's label.
    Require(platform::input::PressKey(key, modifiers), WithModifiers(modifiers, KeyName(key)));
}

void ScriptedOperator::PressCharacter(char32_t character, platform::input::Modifiers modifiers)
{
    Require(platform::input::PressCharacter(character, modifiers),
            WithModifiers(modifiers, CharacterName(character)));
}

// A refusal of the letter s is reported as "Alt+'s'".
void ScriptedOperator::PressAlt(char32_t letter)
{
    PressCharacter(letter, platform::input::Modifiers{.alt = true});
}

void ScriptedOperator::CloseBox()
{
    HWND active = platform::ActiveModalWindow();
    if (active == nullptr) {
        Fail("the close box refused: no window takes input (no modal loop runs)");
        return;
    }
    // Uses Require and not RequireFor: the target is the window itself, so its refusal is not
    // held.
    Require(platform::input::CloseBox(active), "the close box of " + NameOf(active));
}

// Inspection.

HWND ScriptedOperator::ActiveWindow() const
{
    return platform::ActiveModalWindow();
}

// Unlike ControlForInput, this reports a missing window or control itself, so the inspection
// methods built on it need no failure of their own.
HWND ScriptedOperator::Control(int id) const
{
    HWND active = platform::ActiveModalWindow();
    if (active == nullptr) {
        Fail("no window is open to hold control " + std::to_string(id));
        return nullptr;
    }
    HWND control = platform::FindChild(active, id);
    if (control == nullptr) {
        Fail(MissingControl(active, id));
    }
    return control;
}

// After a failed lookup the answer is an empty WindowInfo, so Text, Enabled, Visible and Checked
// still return a value. A step should not read that value as the control's state; the reported
// failure tells the two apart.
platform::WindowInfo ScriptedOperator::Describe(int id) const
{
    HWND control = Control(id);
    if (control == nullptr) {
        return {};
    }
    return platform::DescribeWindow(control).value_or(platform::WindowInfo{});
}

std::string ScriptedOperator::Text(int id) const
{
    return Describe(id).text;
}

bool ScriptedOperator::Enabled(int id) const
{
    return Describe(id).enabled;
}

bool ScriptedOperator::Visible(int id) const
{
    return Describe(id).visible;
}

bool ScriptedOperator::Checked(int id) const
{
    return Describe(id).checked;
}

// Reports no failure: 0 means that the focus window has no description. A focused window whose own
// id is 0 gives the same answer.
int ScriptedOperator::FocusId() const
{
    const auto focused = platform::DescribeWindow(platform::FocusWindow());
    return focused ? focused->id : 0;
}

platform::ControlAppearance ScriptedOperator::Indicator(int id) const
{
    const platform::WindowInfo info = Describe(id);
    if (!info.control) {
        // A null handle marks the empty answer of Describe, whose failure is already reported;
        // only a control that exists but is of another kind is reported here.
        if (info.handle != nullptr) {
            Fail(NameOf(info.handle) + " is not a contained control");
        }
        return {};
    }
    return *info.control;
}

// Message boxes.

std::optional<MessageBoxView> ScriptedOperator::MessageBox() const
{
    const auto box = platform::DescribeWindow(platform::ActiveModalWindow());
    // Silent when no box is open, so a step can ask whether there is one. MessageBoxText and
    // AnswerMessageBox turn the empty answer into a failure.
    if (!box || box->kind != platform::WindowKind::MessageBox) {
        return std::nullopt;
    }
    MessageBoxView view;
    view.caption = box->caption;
    view.text = box->text;
    view.icon = box->icon;
    for (HWND child : box->children) {
        const auto info = platform::DescribeWindow(child);
        if (info && info->kind == platform::WindowKind::PushButton) {
            // Ids are kept in child order, and AnswerMessageBox compares them in that order.
            view.buttons.push_back(info->id);
        }
    }
    return view;
}

std::string ScriptedOperator::MessageBoxText() const
{
    const auto box = MessageBox();
    if (!box) {
        Fail("no message box is open (the active window is " + NameOf(platform::ActiveModalWindow()) + ")");
        return {};
    }
    return box->text;
}

void ScriptedOperator::Answer(int button_id)
{
    HWND active = platform::ActiveModalWindow();
    const auto box = platform::DescribeWindow(active);
    // The check on the kind keeps an answer such as IDOK from pressing a button of the same id in
    // an ordinary dialog.
    if (!box || box->kind != platform::WindowKind::MessageBox) {
        Fail("no message box is open to answer with " + std::to_string(button_id) +
             " (the active window is " + NameOf(active) + ")");
        return;
    }
    HWND button = ButtonOf(*box, button_id);
    if (button == nullptr) {
        Fail(NameOf(active) + " has no button " + std::to_string(button_id));
        return;
    }
    // The click is only queued here, so the box is still the active window for the rest of this
    // step; what follows the answer belongs in the next step.
    RequireFor(button, platform::input::Click(button),
               "answering " + NameOf(active) + " with " + std::to_string(button_id));
}

// Checks the whole box before pressing anything, and on a mismatch throws ScriptAbort where the
// other operations only report. The later steps assume this box was answered, so running them
// against another window would bury the real cause.
void ScriptedOperator::AnswerMessageBox(const std::string& text, platform::MessageBoxIcon icon,
                                        const std::vector<int>& buttons, int button_id)
{
    const std::string expected = "the message box " + BoxDescription(text, icon, buttons);
    const std::optional<MessageBoxView> box = MessageBox();
    std::string mismatch;
    if (!box) {
        mismatch =
            "no message box is open (the active window is " + NameOf(platform::ActiveModalWindow()) + ")";
        // Input is queued, so a click that opens a box and the answer to it cannot share a step.
        // The hint names the actions still waiting.
        if (deferred_.HasEarlierActions()) {
            mismatch += "; the earlier actions of " + step_label_ + " (" + deferred_.EarlierActions() +
                        ") are still queued, and a box they open shows in the next step";
        }
    } else if (box->text != text || box->icon != icon || box->buttons != buttons) {
        mismatch = "the message box open is " + BoxDescription(box->text, box->icon, box->buttons);
    } else if (std::find(buttons.begin(), buttons.end(), button_id) == buttons.end()) {
        mismatch = "the box has no button " + ButtonName(button_id) + " to press";
    }
    if (!mismatch.empty()) {
        const std::string message = step_label_ + ": expected " + expected + ", to answer " +
                                    ButtonName(button_id) + ", but " + mismatch;
        // Reported before the throw, because the session passes a ScriptAbort from a step on
        // without reporting it. ReportFailure is called directly since the message already starts
        // with the step's label.
        ReportFailure(message);
        throw ScriptAbort(message);
    }
    Answer(button_id);
}

}  // namespace testkit
