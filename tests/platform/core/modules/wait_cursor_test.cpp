// The application object's wait cursor: counted, and announced to the driver only when it flips.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include <platform/app.h>
#include <platform/driver.h>

namespace {

// Keeps the flag of each WaitCursorChanged call in order, so a test checks the number of
// announcements as well as their values.
class CursorDriver : public platform::Driver {
public:
    void WaitForInput(std::optional<platform::Milliseconds>) override {}
    void WaitCursorChanged(bool shown) override { changes.push_back(shown); }
    std::vector<bool> changes;
};

class WaitCursor : public testing::Test {
protected:
    CursorDriver driver_;
    // Declared after driver_, so it is built once the driver exists and destroyed before the
    // driver goes.
    platform::ScopedDriver installed_{driver_};
    CCmdTarget target_;
};

TEST_F(WaitCursor, NestedCallsBalanceAndOnlyFlipsAreAnnounced)
{
    CWinApp app;
    target_.BeginWaitCursor();
    target_.BeginWaitCursor();
    EXPECT_EQ(app.WaitCursorCount(), 2);
    target_.EndWaitCursor();
    EXPECT_THAT(driver_.changes, testing::ElementsAre(true));
    target_.EndWaitCursor();
    // The count is already 0 here; it stays 0 and no second false is recorded.
    target_.EndWaitCursor();  // unbalanced: ignored
    EXPECT_EQ(app.WaitCursorCount(), 0);
    EXPECT_THAT(driver_.changes, testing::ElementsAre(true, false));

    target_.BeginWaitCursor();
    // The count stays above zero, yet true is announced again: BeginWaitCursor gave the third
    // element, this call the fourth.
    app.DoWaitCursor(0);  // restore after something replaced the cursor
    EXPECT_THAT(driver_.changes, testing::ElementsAre(true, false, true, true));
    target_.EndWaitCursor();
}

TEST_F(WaitCursor, WithoutAnApplicationNothingHappens)
{
    // The fixture makes no application; an assertion, because the calls below mean nothing if one
    // is registered.
    ASSERT_EQ(AfxGetApp(), nullptr);
    target_.BeginWaitCursor();
    target_.EndWaitCursor();
    EXPECT_THAT(driver_.changes, testing::IsEmpty());
}

TEST(Application, IsTheOnlyOneWhileItLives)
{
    {
        CWinApp app;
        EXPECT_EQ(AfxGetApp(), &app);
        // The refused construction must leave the first object registered, which the next check
        // confirms.
        EXPECT_THROW(CWinApp second, std::logic_error);
        EXPECT_EQ(AfxGetApp(), &app);
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}

}  // namespace
