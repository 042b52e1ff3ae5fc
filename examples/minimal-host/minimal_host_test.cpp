// The dialog on the canned manager, headless and on virtual time: the operator starts the link of
// the stopped station 5 and watches its indicator turn from red to cyan.
#include <gtest/gtest.h>

#include <nettest/resource.h>
#include <platform/styles.h>
#include <testkit/gtest.h>

#include "canned_manager.h"
#include "run_dialog.h"

namespace {

constexpr COLORREF kCyan = 0xFFFF00;
constexpr COLORREF kRed = 0x0000FF;

TEST(MinimalHost, StartsTheLinkOfAStoppedStation)
{
    const testkit::GTestFailures failures;
    testkit::Session session;
    const HostProcess process;
    CannedManager manager;
    const int station5 = IDC_NETTEST_STATION1 + CannedManager::kStoppedStation - 1;

    session
        .Then([](testkit::Operator& op) { op.AdvanceToNextTimer(); })  // the first monitoring tick
        .Then([&](testkit::Operator& op) {
            EXPECT_EQ(op.Indicator(station5).back_colour, kRed);
            op.Click(IDC_NETTEST_LINK_START);
            op.Click(IDC_NETTEST_IND_ST);  // enables the station number field
        })
        .Then([](testkit::Operator& op) { op.ReplaceText(IDC_NETTEST_ST_NO, "5"); })  // as a person does
        .Then([](testkit::Operator& op) { op.Click(IDC_NETTEST_TESTOK); })
        .Then([](testkit::Operator& op) {
            EXPECT_EQ(op.MessageBoxText(), "The link has started.");
            op.Answer(IDOK);
        })
        .Then([](testkit::Operator& op) { op.AdvanceToNextTimer(); })
        .Then([&](testkit::Operator& op) {
            EXPECT_EQ(op.Indicator(station5).back_colour, kCyan);
            op.Click(IDOK);  // Close
        });
    DialogOutcome outcome;
    session.Run([&] {
        outcome = RunNetworkTestDialog(manager, 0);
        return outcome.end_code;
    });
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.end_code, IDOK);
    EXPECT_EQ(outcome.unit, 0);
}

}  // namespace
