// Which tests an operator can carry out with the keyboard alone. Every radio button of the
// template is a tab stop and takes the check with the keyboard focus, so the focus leaves a group
// only past its first button (backwards) or its last (forwards): a choice in the middle of a group
// is given up on the way to "Execute test". The test walks every state the keys Tab, Shift+Tab and
// the arrows reach from the opening and collects the choices that "Execute test" can be reached
// with. (Space and Enter change no choice, Esc and Enter elsewhere close, and the captions have no
// mnemonics.)
#include <optional>
#include <ostream>
#include <set>
#include <tuple>
#include <vector>

#include "dialog_fixture.h"

namespace nettest_test {
namespace {

// The checked button of each group, and the focus.
struct Choices {
    int operation = 0;
    int target = 0;
    int module = 0;
    // Ordered by hand: clang-tidy 14 takes a defaulted <=> for a comparison with 0.
    friend bool operator<(const Choices& a, const Choices& b)
    {
        return std::tie(a.operation, a.target, a.module) < std::tie(b.operation, b.target, b.module);
    }
    friend bool operator==(const Choices& a, const Choices& b) { return !(a < b) && !(b < a); }
    friend void PrintTo(const Choices& c, std::ostream* os)
    {
        *os << "{" << c.operation << ", " << c.target << ", " << c.module << "}";
    }
};

struct State {
    Choices choices;
    int focus = 0;
    friend bool operator<(const State& a, const State& b)
    {
        return std::tie(a.choices, a.focus) < std::tie(b.choices, b.focus);
    }
};

struct Move {
    Key key;
    bool shift;
};

constexpr Move kMoves[] = {{Key::Tab, false},  {Key::Tab, true},   {Key::Up, false},
                           {Key::Down, false}, {Key::Left, false}, {Key::Right, false}};

int CheckedIn(Operator& op, int first, int last)
{
    for (int id = first; id <= last; ++id) {
        if (op.Checked(id)) return id;
    }
    return 0;
}

State Read(Operator& op)
{
    return {{CheckedIn(op, IDC_NETTEST_LINK_START, IDC_NETTEST_FORCE_START),
             CheckedIn(op, IDC_NETTEST_OWN_ST, IDC_NETTEST_ALL_ST),
             CheckedIn(op, IDC_NETTEST_RD_UNIT1, IDC_NETTEST_RD_UNIT4)},
            op.FocusId()};
}

class KeyboardReachTest : public DialogTest {
protected:
    KeyboardReachTest() { host.unit_count = 4; }

    // Each state given by the mouse and the program (a click on each choice, then GotoDlgCtrl,
    // which checks nothing), then one key; the states the keys lead to, in the same order.
    std::vector<State> Successors(const std::vector<State>& from)
    {
        std::vector<State> reached;
        testkit::Session run;
        TestDialog probe{&host, nullptr};
        bool first = true;
        for (const State& state : from) {
            for (const Move& move : kMoves) {
                run.Then([&reached, &first, state](Operator& op) {
                    if (!first) reached.push_back(Read(op));
                    first = false;
                    op.Click(state.choices.operation);
                    op.Click(state.choices.target);
                    op.Click(state.choices.module);
                });
                run.Then([&probe, state, move](Operator& op) {
                    probe.GotoDlgCtrl(probe.GetDlgItem(state.focus));
                    op.PressKey(move.key, move.shift);
                });
            }
        }
        run.Then([&reached](Operator& op) {
            reached.push_back(Read(op));
            op.PressKey(Key::Escape);
        });
        run.SetStepBudget(100000);
        EXPECT_EQ(run.Run([&probe] { return probe.DoModal(); }), IDCANCEL);
        return reached;
    }
};

TEST_F(KeyboardReachTest, OnlyTheFirstAndLastChoiceOfEachGroupReachExecuteTest)
{
    std::optional<State> opening;
    Then([&opening](Operator& op) {
        opening = Read(op);
        op.PressKey(Key::Escape);
    });
    ASSERT_EQ(Run(), IDCANCEL);
    ASSERT_TRUE(opening);

    std::set<State> seen = {*opening};
    std::vector<State> frontier = {*opening};
    while (!frontier.empty()) {
        std::vector<State> next;
        for (const State& state : Successors(frontier)) {
            if (seen.insert(state).second) next.push_back(state);
        }
        frontier = std::move(next);
    }
    std::set<Choices> executable;
    for (const State& state : seen) {
        if (state.focus == IDC_NETTEST_TESTOK) executable.insert(state.choices);
    }

    constexpr int kStart = IDC_NETTEST_LINK_START, kForced = IDC_NETTEST_FORCE_START;
    constexpr int kHost = IDC_NETTEST_OWN_ST, kAll = IDC_NETTEST_ALL_ST;
    constexpr int kFirst = IDC_NETTEST_RD_UNIT1, kLast = IDC_NETTEST_RD_UNIT4;
    // No "Link stop", no "Specified station" or "Specified group", no forced start on the host
    // (leaving "Force link start" forwards reaches "Host", whose only ways on change the target),
    // and neither of the middle modules.
    const std::set<Choices> expected = {{kStart, kHost, kFirst}, {kStart, kHost, kLast},
                                        {kStart, kAll, kFirst},  {kStart, kAll, kLast},
                                        {kForced, kAll, kFirst}, {kForced, kAll, kLast}};
    EXPECT_EQ(executable, expected);
}

}  // namespace
}  // namespace nettest_test
