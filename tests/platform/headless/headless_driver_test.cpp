// The headless driver's waiting: the idle handler when there is one, else the clock moves to the
// deadline; and its paint counts.
#include <gtest/gtest.h>

#include <headless/headless_driver.h>

#include <chrono>
#include <optional>
#include <stdexcept>

namespace platform {
namespace {

class HeadlessDriverTest : public testing::Test {
protected:
    VirtualClock clock;
    ScopedClock installed_clock{clock};
    HeadlessDriver driver;
};

TEST_F(HeadlessDriverTest, AnIdleHandlerTakesTheWaitAndTheClockStays)
{
    std::optional<Milliseconds> seen;
    int calls = 0;
    driver.SetIdleHandler([&](std::optional<Milliseconds> deadline) {
        seen = deadline;
        ++calls;
    });
    driver.WaitForInput(Milliseconds(1500));
    driver.WaitForInput(std::nullopt);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(seen, std::nullopt);
    EXPECT_EQ(clock.Now(), Milliseconds(0));

    EXPECT_TRUE(driver.SetIdleHandler({}));  // hands back the handler it replaces
}

TEST_F(HeadlessDriverTest, WithoutAHandlerAVirtualClockMovesToTheDeadline)
{
    driver.WaitForInput(Milliseconds(1500));
    EXPECT_EQ(clock.Now(), Milliseconds(1500));
    driver.WaitForInput(Milliseconds(1000));  // a deadline already past leaves the clock alone
    EXPECT_EQ(clock.Now(), Milliseconds(1500));
    EXPECT_THROW(driver.WaitForInput(std::nullopt), std::logic_error);
}

TEST_F(HeadlessDriverTest, OnTheRealClockAPastDeadlineReturnsAtOnce)
{
    SetClock(nullptr);
    const auto start = std::chrono::steady_clock::now();
    driver.WaitForInput(CurrentClock().Now() - Milliseconds(1));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(HeadlessDriverTest, CountsPaintsPerWindowUntilItIsDestroyed)
{
    static char stand_ins[2];  // two window handles; the driver never looks behind them
    HWND first = reinterpret_cast<HWND>(&stand_ins[0]);
    HWND second = reinterpret_cast<HWND>(&stand_ins[1]);
    driver.Paint(first);
    driver.Paint(first);
    driver.Paint(second);
    EXPECT_EQ(driver.Paints(first), 2);
    EXPECT_EQ(driver.Paints(second), 1);
    driver.WindowDestroyed(first);
    EXPECT_EQ(driver.Paints(first), 0);
}

}  // namespace
}  // namespace platform
