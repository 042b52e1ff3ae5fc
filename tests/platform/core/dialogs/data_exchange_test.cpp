// Dialog data exchange: radio groups by index (other controls passed over, disabled buttons
// counted), texts and their limits, the caret after a load, labels bound once, and a failed save
// that shows the layer's message, puts the focus on the field with its text selected and ends the
// exchange at once.
#include <platform/data_exchange.h>
#include <platform/static.h>

#include "windows_test.h"

namespace {

using platform::input::Key;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testkit::Operator;

// A dialog whose members are the test's inputs before a load and its results after a save.
// DoDataExchange serves both directions, so a member keeps its old value until a save reaches its
// line.
class FormDialog : public TestDialog {
public:
    using TestDialog::TestDialog;

    CStatic m_label;
    // -1 stands for no button checked, in both directions: a load then checks none, and a save of
    // a group without a checked button writes it back.
    int m_choice = -1;
    int m_other = -1;
    CString m_number = "1";
    CString m_name;
    // Read anew at every exchange, so a test can tighten the rule between the load and the save.
    int name_limit = 5;
    int missing_id = 0;  // a control id the exchange names although the dialog lacks it
    // Counts loads and saves alike. A dialog that is opened and closed with OK makes it 2.
    int exchanges = 0;

protected:
    // The order of the lines is part of what the tests check: a failure at m_name leaves m_choice
    // and m_number exchanged and m_other untouched. Each DDV_MaxChars must directly follow the
    // DDX_Text of its member, because it is given no control id and concerns the field exchanged
    // just before.
    void DoDataExchange(CDataExchange* pDX) override
    {
        ++exchanges;
        DDX_Control(pDX, IDC_LABEL, m_label);
        DDX_Radio(pDX, IDC_A, m_choice);
        DDX_Text(pDX, IDC_NUMBER, m_number);
        // On a load this also sets the limit of the edit itself, which a test reads back as
        // edit_limit 2.
        DDV_MaxChars(pDX, m_number, 2);
        DDX_Text(pDX, IDC_NAME, m_name);
        DDV_MaxChars(pDX, m_name, name_limit);
        DDX_Radio(pDX, IDC_D, m_other);
        // Comes last, so the label is already bound when the missing control stops the exchange.
        // The test of that case relies on this to see the label let go.
        if (missing_id != 0) DDX_Text(pDX, missing_id, m_name);
    }
};

class DataExchangeTest : public WindowsTest {};

class RadioLoadTest : public DataExchangeTest, public testing::WithParamInterface<int> {};

TEST_P(RadioLoadTest, LoadingChecksTheButtonAtTheIndexOrNoneOutsideTheGroup)
{
    const int value = GetParam();
    FormDialog dialog;
    dialog.m_choice = value;
    std::vector<bool> checked;
    // The load has already run when on_init is called, so the buttons can be read here. Ending the
    // dialog at once means the session needs no steps.
    dialog.on_init = [&](TestDialog& d) {
        // IDC_D begins the next group and would be index 3 if the first group did not end before
        // it. It has to stay unchecked for the value 3 as well.
        for (int id : {IDC_A, IDC_B, IDC_C, IDC_D}) checked.push_back(d.IsDlgButtonChecked(id) != 0);
        d.EndDialog(IDOK);
        return TRUE;
    };
    testkit::Session session;
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDOK);
    EXPECT_THAT(checked, ElementsAre(value == 0, value == 1, value == 2, false));
}

INSTANTIATE_TEST_SUITE_P(Indices, RadioLoadTest, testing::Values(-1, 0, 1, 2, 3, 7),
                         [](const testing::TestParamInfo<int>& info) {
                             // Test names may not contain a minus sign, so -1 becomes
                             // "IndexMinus1" and 2 becomes "Index2".
                             return info.param < 0 ? "IndexMinus" + std::to_string(-info.param)
                                                   : "Index" + std::to_string(info.param);
                         });

TEST_F(DataExchangeTest, SavingReadsTheCheckedIndexCountingDisabledButtonsAndTheTexts)
{
    FormDialog dialog;
    // Loads with IDC_E checked, index 1 of the second group. The test unchecks it later, so the -1
    // at the end must come from the save.
    dialog.m_other = 1;
    testkit::Session session;
    session.Then([](Operator& op) { op.Click(IDC_C); })
        .Then([&](Operator& op) {
            // Disabled only after it was clicked: the button stays checked, and the save must
            // still find it at index 2.
            dialog.GetDlgItem(IDC_C)->EnableWindow(FALSE);
            dialog.CheckDlgButton(IDC_E, 0);
            op.TypeInto(IDC_NAME, "Ann");
        })
        .Then([](Operator& op) {
            EXPECT_EQ(op.Describe(IDC_NUMBER).edit_limit, 2);
            EXPECT_EQ(op.Describe(IDC_NAME).edit_limit, 5);
            op.PressKey(Key::Enter);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDOK);
    EXPECT_EQ(dialog.m_choice, 2);
    EXPECT_EQ(dialog.m_other, -1);
    EXPECT_EQ(dialog.m_number, "1");
    EXPECT_EQ(dialog.m_name, "Ann");
    // One load when the dialog opened and one save when Enter accepted it.
    EXPECT_EQ(dialog.exchanges, 2);
}

TEST_F(DataExchangeTest, ALabelIsBoundOnceAndLetGoWhenTheWindowIsDestroyed)
{
    FormDialog dialog;
    // A click runs a second exchange on the open dialog, so DDX_Control meets a label that is
    // already bound.
    dialog.on_click = [](TestDialog& d, int) { d.UpdateData(TRUE); };
    testkit::Session session;
    session
        .Then([&](Operator& op) {
            EXPECT_EQ(dialog.m_label.m_hWnd, op.Control(IDC_LABEL));
            // The dialog hands back the member itself, not another wrapper for the same window.
            EXPECT_EQ(dialog.GetDlgItem(IDC_LABEL), &dialog.m_label);
            dialog.m_label.SetWindowText("Written");
            op.Click(IDC_ASK);
        })
        .Then([&](Operator& op) {
            EXPECT_EQ(dialog.m_label.m_hWnd, op.Control(IDC_LABEL));
            EXPECT_EQ(op.Text(IDC_LABEL), "Written");
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    // The dialog object outlives its window, so the label member must not keep the handle of a
    // destroyed control.
    EXPECT_EQ(dialog.m_label.m_hWnd, nullptr);
}

TEST_F(DataExchangeTest, ATooLongTextFailsTheSaveAtOnceWithTheFocusOnItsFieldAndItsTextSelected)
{
    FormDialog dialog;
    // Starts as TRUE so that the later FALSE can only come from UpdateData. The message opens
    // inside that call, so the value arrives after the box is answered.
    BOOL saved = TRUE;
    dialog.on_click = [&](TestDialog& d, int id) {
        // The click on IDC_C in a later step also arrives here. Without the id check it would
        // start the save too early.
        if (id == IDC_ASK) saved = d.UpdateData(TRUE);
    };
    // Used for both failures. ASSERT_TRUE leaves only this lambda, which keeps box from being
    // dereferenced when no message is open.
    const auto expect_the_message = [](Operator& op) {
        const auto box = op.MessageBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text, "Enter no more than 2 characters.");
        EXPECT_EQ(box->icon, platform::MessageBoxIcon::Exclamation);
        EXPECT_THAT(box->buttons, ElementsAre(IDOK));
        op.Answer(IDOK);
    };
    testkit::Session session;
    // Four characters fit the limit of 5 set by the load, so the edit accepts them. Only the later
    // rule of 2 makes the save fail.
    session.Then([](Operator& op) { op.TypeInto(IDC_NAME, "abcd"); })
        .Then([&](Operator& op) {
            dialog.name_limit = 2;  // the rule changed since the last load
            // A save that got this far would write -1, since nothing in the second group is
            // checked. A surviving 9 shows that the exchange stopped before it.
            dialog.m_other = 9;
            op.Click(IDC_C);
        })
        .Then([&](Operator& op) { op.Click(IDC_ASK); })
        .Then(expect_the_message)
        .Then([&](Operator& op) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(dialog.m_choice, 2);     // exchanged before the failing field
            EXPECT_EQ(dialog.m_name, "abcd");  // the too-long text itself included
            EXPECT_EQ(dialog.m_other, 9);      // never reached
            EXPECT_EQ(op.FocusId(), IDC_NAME);
            EXPECT_EQ(op.Describe(IDC_NAME).selection_start, 0);
            EXPECT_EQ(op.Describe(IDC_NAME).selection_end, 4);
            op.PressKey(Key::Enter);  // OnOK: the same failure, and the dialog stays open
        })
        .Then(expect_the_message)
        .Then([&](Operator& op) {
            EXPECT_EQ(op.ActiveWindow(), dialog.m_hWnd);
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    // The result is IDCANCEL, so the log is what proves that Enter did reach OnOK before the save
    // failed.
    EXPECT_THAT(dialog.events, Contains("OnOK"));
}

// A load puts the caret at the start of every field it writes, as a new text does, also where the
// text stays the same: what the operator types next goes in front of the loaded text.
TEST_F(DataExchangeTest, ALoadPutsTheCaretAtTheStartOfEveryField)
{
    FormDialog dialog;
    testkit::Session session;
    session.Then([](Operator& op) { op.TypeInto(IDC_NUMBER, "2"); })
        .Then([](Operator& op) { op.TypeInto(IDC_NAME, "Ann"); })
        .Then([&](Operator& op) {
            // Typing left the caret behind "Ann". The zeros after the load are therefore the
            // load's work and not the starting state.
            EXPECT_EQ(op.Describe(IDC_NAME).selection_start, 3);
            dialog.m_number = "2";  // as shown
            dialog.m_name = "Bo";
            dialog.UpdateData(FALSE);
            for (int id : {IDC_NUMBER, IDC_NAME}) {
                EXPECT_EQ(op.Describe(id).selection_start, 0) << id;
                EXPECT_EQ(op.Describe(id).selection_end, 0) << id;
            }
            // The focus is still on the name field and the caret before "Bo", so the letter gives
            // "JBo" and not "BoJ".
            op.Type("J");
        })
        .Then([](Operator& op) {
            EXPECT_EQ(op.Text(IDC_NAME), "JBo");
            op.PressKey(Key::Escape);
        });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
}

TEST_F(DataExchangeTest, AMissingControlIsAFaultNamedByItsIdAndLeavesNoWindow)
{
    FormDialog dialog;
    dialog.missing_id = 4242;
    testkit::Session session;
    // The exception has to pass through DoModal and Run to reach this test. The line after Run is
    // reached only if nothing was thrown.
    try {
        session.Run([&] { return dialog.DoModal(); });
        ADD_FAILURE() << "the exchange did not fail";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), HasSubstr("4242"));
    }
    // The window existed when the exchange threw, and the label was bound to its control. Both
    // handles must be null once the exception has left DoModal.
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_label.m_hWnd, nullptr);
}

}  // namespace
