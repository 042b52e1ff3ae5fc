/*
 * Plays a parsed script against a testkit session as a chain of session steps. QueueNext queues
 * one command; when its step runs, Run carries it out and queues the next, until commands_ runs
 * out. A wait may take several steps, one for each timer due on the way. Past the time limit the
 * chain turns to QueueClosing instead. The queued steps hold this and references into commands_,
 * so the player must outlive them and the list must stay as it is.
 */
#include "hostapp/script_player.h"

#include <algorithm>
#include <limits>

#include <platform/input.h>
#include <platform/mnemonic.h>
#include <platform/styles.h>
#include <platform/window_view.h>

#include "hostapp/change_lines.h"
#include "sim/printable.h"

namespace hostapp {

using Kind = ScriptCommand::Kind;
using platform::Milliseconds;

// Works out how many steps to allow a script: one for each command, and for a wait one more per
// full 100 ms plus one, since Wait takes a step per timer. A click and a wait of 2500 ms give 16 +
// 1 + 1 + 26 = 44.
int ScriptStepBudget(const std::vector<ScriptCommand>& commands)
{
    // Shorter than any timer period the dialog uses; closing at a time limit takes a few more steps.
    constexpr long long kShortestTimerPeriodMs = 100;
    constexpr long long kClosingSteps = 16;
    long long budget = kClosingSteps;
    for (const ScriptCommand& command : commands) {
        budget += 1;
        if (command.kind == Kind::Wait) budget += command.number / kShortestTimerPeriodMs + 1;
    }
    // The sum is kept in long long and capped, so that very long waits cannot turn the budget
    // negative.
    return static_cast<int>(std::min<long long>(budget, std::numeric_limits<int>::max()));
}

ScriptPlayer::ScriptPlayer(testkit::Session& session, std::vector<ScriptCommand> commands,
                           std::optional<Milliseconds> end_at, ScreenshotTaker take_screenshot)
    : session_(session),
      commands_(std::move(commands)),
      end_at_(end_at),
      take_screenshot_(std::move(take_screenshot))
{
}

void ScriptPlayer::Start()
{
    QueueNext();
}

std::string ScriptPlayer::Label(const ScriptCommand& command) const
{
    return "script line " + std::to_string(command.line) + " (" + command.written + ")";
}

void ScriptPlayer::Fail(const ScriptCommand& command, const std::string& problem) const
{
    testkit::ReportFailure(Label(command) + ": " + problem);
}

void ScriptPlayer::QueueNext()
{
    if (next_ >= commands_.size()) return;
    // next_ moves on when the command is queued, not when it runs; the step keeps its own index by
    // value.
    const std::size_t index = next_++;
    session_.Then(Label(commands_[index]), [this, index](testkit::Operator& op) {
        // The limit is tested when the step runs, because the clock may have moved since it was
        // queued.
        if (PastTimeLimit(op)) {
            --next_;  // this command did not run
            time_limit_reached_ = true;
            platform::input::CloseFrontWindow();
            QueueClosing();
            return;
        }
        Run(commands_[index], op);
    });
}

// After the time limit: close the windows one at a time, until the dialog's own close ends the run.
void ScriptPlayer::QueueClosing()
{
    const std::optional<platform::WindowInfo> front = platform::DescribeWindow(platform::ActiveModalWindow());
    // No window, or anything but a message box in front, ends the chain of closing steps.
    if (!front || front->kind != platform::WindowKind::MessageBox) return;
    session_.Then("closing at the time limit", [this](testkit::Operator&) {
        platform::input::CloseFrontWindow();
        QueueClosing();
    });
}

void ScriptPlayer::Run(const ScriptCommand& command, testkit::Operator& op)
{
    switch (command.kind) {
        case Kind::Click:
            // Resolve returns 0 after reporting a missing control, so the click is skipped without
            // a second report.
            if (const int id = Resolve(command.control, command, op)) op.Click(id);
            break;
        case Kind::Type:
            op.ReplaceText(command.control.id, command.text);
            break;
        case Kind::Clear:
            op.ReplaceText(command.control.id, "");
            break;
        case Kind::Press:
            // A nonzero character takes precedence; key is used only when there is none.
            if (command.character != 0) {
                op.PressCharacter(command.character, command.modifiers);
            } else {
                op.PressKey(command.key, command.modifiers);
            }
            break;
        case Kind::Answer:
            op.Answer(command.number);
            break;
        case Kind::Close:
            op.CloseBox();
            break;
        case Kind::Wait:
            Wait(op.Now() + Milliseconds{command.number}, command, op);
            // Wait queues the next command itself once its time is reached. Going on to QueueNext
            // below would start that command while the wait is still under way, and queue it twice
            // over.
            return;
        case Kind::Screenshot: {
            const std::string failure =
                take_screenshot_ ? take_screenshot_(command.text) : "this run takes no pictures";
            if (!failure.empty()) Fail(command, failure);
            break;
        }
        default:
            Check(command, op);
            break;
    }
    QueueNext();
}

// Moves the clock to until, stopping at each timer due before it so that the timer's work is done
// at its own time. With a timer every 1000 ms, a wait of 2500 ms from 0 advances to 1000, 2000 and
// then 2500. A timer due exactly at until gets no extra step: the next command is queued straight
// away.
void ScriptPlayer::Wait(Milliseconds until, const ScriptCommand& command, testkit::Operator& op)
{
    // The time limit cuts a wait short, so that the clock does not run on past it.
    if (end_at_) until = std::min(until, *end_at_);
    const std::optional<Milliseconds> due = op.NextTimerDue();
    if (due && *due < until) {
        // Let the timer fire, then wait on from there.
        op.Advance(*due - op.Now());
        session_.Then(Label(command),
                      [this, until, &command](testkit::Operator& next) { Wait(until, command, next); });
        return;
    }
    // until may already lie behind the clock, for instance after the cut to end_at_; the advance
    // is then zero, not negative.
    op.Advance(std::max(until - op.Now(), Milliseconds::zero()));
    QueueNext();
}

// Turns a control name into an id. A name without a caption already holds the id; a caption is
// looked up among the children of the active window, where the first match wins, hidden or
// disabled ones included. 0 means that none matched and the failure has been reported.
int ScriptPlayer::Resolve(const ControlName& name, const ScriptCommand& command, testkit::Operator& op) const
{
    if (name.caption.empty()) return name.id;
    const std::optional<platform::WindowInfo> front = platform::DescribeWindow(op.ActiveWindow());
    if (front) {
        for (HWND child : front->children) {
            const std::optional<platform::WindowInfo> info = platform::DescribeWindow(child);
            // A caption is named as it shows: "Yes" for "&Yes".
            if (info && platform::ShowMnemonic(info->text).text == name.caption) return info->id;
        }
    }
    Fail(command,
         "no control is captioned \"" + sim::Printable(name.caption, 40) + "\" in the window in front");
    return 0;
}

void ScriptPlayer::Check(const ScriptCommand& command, testkit::Operator& op) const
{
    auto expect = [&](bool holds, const std::string& found) {
        if (!holds) Fail(command, "expected, but " + found);
    };
    const std::optional<testkit::MessageBoxView> box = op.MessageBox();
    switch (command.kind) {
        case Kind::ExpectText: {
            const std::string text = op.Text(command.control.id);
            expect(text == command.text, "it shows \"" + sim::Printable(text, 60) + "\"");
            break;
        }
        case Kind::ExpectMessage:
            expect(box && box->text == command.text,
                   box ? "the message box shows \"" + sim::Printable(box->text) + "\""
                       : "no message box is open");
            break;
        case Kind::ExpectNoMessage:
            // The text is built even when the check holds, so box must be tested before it is
            // read.
            expect(!box, box ? "a message box shows \"" + sim::Printable(box->text) + "\"" : "");
            break;
        case Kind::ExpectIndicator: {
            const platform::ControlAppearance look = op.Indicator(StationIndicatorId(command.number));
            // Only the background colour decides; the message describes the whole look.
            expect(look.back_colour == command.colour, "the indicator is " + IndicatorLook(look));
            break;
        }
        case Kind::ExpectEnabled:
        case Kind::ExpectDisabled: {
            const int id = Resolve(command.control, command, op);
            if (id == 0) break;
            const bool enabled = op.Enabled(id);
            expect(enabled == (command.kind == Kind::ExpectEnabled),
                   enabled ? "it is enabled" : "it is disabled");
            break;
        }
        case Kind::ExpectChecked:
        case Kind::ExpectUnchecked: {
            const int id = Resolve(command.control, command, op);
            if (id == 0) break;
            const bool checked = op.Checked(id);
            expect(checked == (command.kind == Kind::ExpectChecked),
                   checked ? "it is checked" : "it is not checked");
            break;
        }
        default:
            break;
    }
}

}  // namespace hostapp
