// The operator that a session's steps act through: every operation of Operator over the layer's
// window view and input path. Failures are reported with the label of the step that caused them.
#pragma once

#include <optional>
#include <string>

#include "deferred_refusals.h"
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
    void ClickAt(int id, int caret) override;
    void TypeInto(int id, const std::string& text) override;
    void ReplaceText(int id, const std::string& text) override;
    void Type(const std::string& text) override;
    void PressKey(platform::input::Key key, bool shift) override;
    void PressKey(platform::input::Key key, platform::input::Modifiers modifiers) override;
    void PressCharacter(char32_t character, platform::input::Modifiers modifiers) override;
    void PressAlt(char32_t letter) override;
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
    void AnswerMessageBox(const std::string& text, platform::MessageBoxIcon icon,
                          const std::vector<int>& buttons, int button_id) override;

    // Reports the refusals held back until the loop had dispatched the earlier actions of their
    // step (deferred_refusals.h); the session calls it whenever the loop is idle, and at its end.
    void ReportDeferredRefusals();

private:
    void Fail(const std::string& message) const;
    // Reports a refusal, or notes the accepted action for later refusals of the step.
    void Require(const platform::input::Outcome& outcome, const std::string& action);
    // As Require, for input to `control`: a refusal that earlier actions of the step may explain is
    // held back.
    void RequireFor(HWND control, const platform::input::Outcome& outcome, const std::string& action);
    // The control `id` of the active window, or the refusal that input to it gets.
    HWND ControlForInput(int id, platform::input::Outcome& refusal) const;
    void ClickControl(int id, const std::string& action, int caret);

    platform::VirtualClock& clock_;
    std::string step_label_ = "the script";
    DeferredRefusals deferred_;
};

}  // namespace testkit
