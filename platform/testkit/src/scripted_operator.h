// The operator that a session's steps act through: every operation of Operator over the layer's
// window view and input path. Failures are reported with the label of the step that caused them.
#pragma once

#include <optional>
#include <string>

#include "testkit/operator.h"
#include "testkit/session.h"

namespace testkit {

class ScriptedOperator final : public Operator {
public:
    explicit ScriptedOperator(platform::VirtualClock& clock) : clock_(clock) {}

    // Called by the session before each step: failures name the step by this label.
    void BeginStep(const std::string& label);

    void AdvanceToNextTimer() override;
    void Advance(platform::Milliseconds by) override;
    platform::Milliseconds Now() const override;
    std::optional<platform::Milliseconds> NextTimerDue() const override;

    void Click(int id) override;
    platform::input::Outcome TryClick(int id) override;
    platform::input::Outcome TryClickIn(HWND window, int id) override;
    void TypeInto(int id, const std::string& text) override;
    void Type(const std::string& text) override;
    void PressKey(platform::input::Key key, bool shift) override;
    void CloseBox() override;

    HWND ActiveWindow() const override;
    HWND Control(int id) const override;
    platform::WindowInfo Describe(int id) const override;
    std::string Text(int id) const override;
    bool Enabled(int id) const override;
    bool Visible(int id) const override;
    bool Checked(int id) const override;
    int FocusId() const override;
    platform::ControlAppearance Indicator(int id) const override;

    std::optional<MessageBoxView> MessageBox() const override;
    std::string MessageBoxText() const override;
    void Answer(int button_id) override;

private:
    void Fail(const std::string& message) const;
    void Require(const platform::input::Outcome& outcome, const std::string& action) const;

    platform::VirtualClock& clock_;
    std::string step_label_ = "the script";
};

}  // namespace testkit
