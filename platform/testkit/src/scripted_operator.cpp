// Every operation looks its control up in the window that takes input now, hands the action to the
// input path and turns a refusal into a failure that names the step, the action and the reason.
#include "scripted_operator.h"

#include <utility>

#include <platform/window_view.h>

#include "window_names.h"

namespace testkit {
namespace {

using platform::input::Outcome;

Outcome Refused(std::string reason)
{
    return Outcome{false, std::move(reason)};
}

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
    }
    return "?";
}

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
    step_label_ = label;
}

void ScriptedOperator::Fail(const std::string& message) const
{
    ReportFailure(step_label_ + ": " + message);
}

void ScriptedOperator::Require(const Outcome& outcome, const std::string& action) const
{
    if (!outcome) {
        Fail(action + " refused: " + outcome.refusal);
    }
}

// Time.

void ScriptedOperator::AdvanceToNextTimer()
{
    const std::optional<platform::Milliseconds> due = platform::NextTimerDue();
    if (!due) {
        Fail("no timer is armed, so there is no next timer to advance to");
        return;
    }
    clock_.AdvanceTo(*due);
}

void ScriptedOperator::Advance(platform::Milliseconds by)
{
    if (by < platform::Milliseconds::zero()) {
        Fail("time cannot go back (" + std::to_string(by.count()) + " ms)");
        return;
    }
    clock_.Advance(by);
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

void ScriptedOperator::Click(int id)
{
    Require(TryClick(id), "a click on control " + std::to_string(id));
}

Outcome ScriptedOperator::TryClick(int id)
{
    HWND active = platform::ActiveModalWindow();
    if (active == nullptr) {
        return Refused("no window takes input (no modal loop runs)");
    }
    return TryClickIn(active, id);
}

Outcome ScriptedOperator::TryClickIn(HWND window, int id)
{
    if (!platform::IsWindow(window)) {
        return Refused("the window does not exist");
    }
    HWND control = platform::FindChild(window, id);
    if (control == nullptr) {
        return Refused(MissingControl(window, id));
    }
    return platform::input::Click(control);
}

void ScriptedOperator::TypeInto(int id, const std::string& text)
{
    const Outcome clicked = TryClick(id);
    if (!clicked) {
        Fail("typing into control " + std::to_string(id) + " refused: " + clicked.refusal);
        return;
    }
    Type(text);  // lands in the field the queued click focuses
}

void ScriptedOperator::Type(const std::string& text)
{
    Require(platform::input::Type(text), "typing '" + text + "'");
}

void ScriptedOperator::PressKey(platform::input::Key key, bool shift)
{
    Require(platform::input::PressKey(key, shift), std::string(shift ? "Shift+" : "") + KeyName(key));
}

void ScriptedOperator::CloseBox()
{
    HWND active = platform::ActiveModalWindow();
    if (active == nullptr) {
        Fail("the close box refused: no window takes input (no modal loop runs)");
        return;
    }
    Require(platform::input::CloseBox(active), "the close box of " + NameOf(active));
}

// Inspection.

HWND ScriptedOperator::ActiveWindow() const
{
    return platform::ActiveModalWindow();
}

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

int ScriptedOperator::FocusId() const
{
    const auto focused = platform::DescribeWindow(platform::FocusWindow());
    return focused ? focused->id : 0;
}

platform::ControlAppearance ScriptedOperator::Indicator(int id) const
{
    const platform::WindowInfo info = Describe(id);
    if (!info.control) {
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
    Require(platform::input::Click(button),
            "answering " + NameOf(active) + " with " + std::to_string(button_id));
}

}  // namespace testkit
