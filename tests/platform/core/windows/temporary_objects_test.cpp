// Temporary CWnd objects belong to the modal run in progress when they were made: a message box
// opened by code that holds one (OnInitDialog included, before its dialog's loop runs) releases
// only those made while the box ran, and a run releases what it made when it ends.
#include "windows_test.h"

namespace {

using platform::input::Key;
using testkit::Operator;

class TemporaryObjectsTest : public WindowsTest {};

TEST_F(TemporaryObjectsTest, AnObjectHeldByInitialisationOutlivesAMessageBoxItOpens)
{
    TestDialog dialog;
    bool still_named = false;
    dialog.on_init = [&](TestDialog& d) {
        CWnd* label = d.GetDlgItem(IDC_LABEL);
        AfxMessageBox("During start-up");
        still_named = label->m_hWnd == Control(d, IDC_LABEL);
        label->SetWindowText("after the box");
        return TRUE;
    };
    testkit::Session session;
    session
        .Then([](Operator& op) {
            // While the box runs: an object made here may take the place of a released one.
            EXPECT_NE(CWnd::FromHandle(platform::FindChild(platform::TopLevelWindows().front(), IDC_A)),
                      nullptr);
            op.Answer(IDOK);
        })
        .Then([&](Operator& op) {
            EXPECT_TRUE(still_named);
            EXPECT_EQ(op.Text(IDC_LABEL), "after the box");
            EXPECT_EQ(platform::TemporaryObjectCount(), 0);  // the dialog's loop has been idle since
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
}

TEST_F(TemporaryObjectsTest, ARunLeavesNoTemporaryObjectBehind)
{
    TestDialog dialog;
    testkit::Session session;
    session.Then([&](Operator& op) {
        EXPECT_NE(dialog.GetDlgItem(IDC_A), nullptr);
        op.PressKey(Key::Escape);  // the loop ends before it is idle again
    });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    EXPECT_EQ(platform::TemporaryObjectCount(), 0);
}

}  // namespace
