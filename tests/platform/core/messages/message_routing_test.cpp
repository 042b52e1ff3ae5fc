// Message maps through two levels of dialog classes down to CDialog's, whose IDOK and IDCANCEL
// entries reach the virtual OnOK and OnCancel; and Default, which takes the message being
// handled at each level of nested dispatch.
#include "windows_test.h"

namespace {

using platform::input::Key;
using testing::ElementsAre;
using testkit::Operator;

class BaseDialog : public CDialog {
public:
    BaseDialog() : CDialog(IDD_FORM) {}
    std::vector<std::string> calls;

protected:
    afx_msg void OnAsk() { calls.push_back("base ask"); }
    afx_msg void OnA() { calls.push_back("base A"); }
    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(BaseDialog, CDialog)
    ON_BN_CLICKED(IDC_ASK, OnAsk)
    ON_BN_CLICKED(IDC_A, OnA)
END_MESSAGE_MAP()
// clang-format on

class DerivedDialog : public BaseDialog {
protected:
    afx_msg void OnAskHere() { calls.push_back("derived ask"); }
    void OnOK() override { calls.push_back("derived OnOK"); }
    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(DerivedDialog, BaseDialog)
    ON_BN_CLICKED(IDC_ASK, OnAskHere)
END_MESSAGE_MAP()
// clang-format on

class MessageRoutingTest : public WindowsTest {};

TEST_F(MessageRoutingTest, ACommandTakesTheFirstEntryAlongTheChainOfMaps)
{
    DerivedDialog dialog;
    testkit::Session session;
    session.Then([](Operator& op) { op.Click(IDC_ASK); })
        .Then([](Operator& op) { op.Click(IDC_A); })
        .Then([](Operator& op) { op.Click(IDOK); })       // CDialog's map, the derived OnOK
        .Then([](Operator& op) { op.Click(IDC_B); })      // no entry anywhere
        .Then([](Operator& op) { op.Click(IDCANCEL); });  // CDialog's map and its own OnCancel
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    EXPECT_THAT(dialog.calls, ElementsAre("derived ask", "base A", "derived OnOK"));
}

TEST_F(MessageRoutingTest, DefaultProcessesTheMessageBeingHandledAtEachLevelOfNesting)
{
    TestDialog dialog;
    dialog.on_timer = [](TestDialog& d, UINT id) {
        d.KillTimer(id);
        d.SendMessage(WM_USER + 2, 11);
        d.CallDefault();
    };
    dialog.on_user_message = [](TestDialog& d, UINT) { d.CallDefault(); };
    testkit::Session session;
    session
        .Then([&](Operator& op) {
            dialog.SetTimer(4, 10, nullptr);
            op.AdvanceToNextTimer();
        })
        .Then([](Operator& op) { op.PressKey(Key::Escape); });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    // WM_USER + 2 has no map entry, so after its Default the window's own processing sees it again.
    EXPECT_THAT(dialog.default_processing,
                ElementsAre(std::pair<UINT, WPARAM>{WM_USER + 2, 11},
                            std::pair<UINT, WPARAM>{WM_USER + 2, 11}, std::pair<UINT, WPARAM>{WM_TIMER, 4}));
}

}  // namespace
