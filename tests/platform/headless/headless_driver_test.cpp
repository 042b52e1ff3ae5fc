// The headless driver's waiting: the idle handler when there is one, else the clock moves to the
// deadline; and its paint counts.
#include <gtest/gtest.h>

#include <headless/headless_driver.h>
#include <platform/driver.h>
#include <platform/input.h>
#include <platform/message_box.h>
#include <platform/styles.h>
#include <platform/window_view.h>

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

TEST_F(HeadlessDriverTest, ReportsThePaintsOfTheLayerUntilTheWindowIsDestroyed)
{
    ScopedDriver installed_driver{driver};
    HWND box = nullptr;
    driver.SetIdleHandler([&](std::optional<Milliseconds>) {
        box = ActiveModalWindow();
        EXPECT_EQ(driver.Paints(box), PaintCount(box));
        EXPECT_GE(driver.Paints(box), 1);  // shown and painted before the loop went idle
        EXPECT_TRUE(input::PressKey(input::Key::Enter).accepted);
    });
    EXPECT_EQ(AfxMessageBox("Painted?"), IDOK);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(driver.Paints(box), 0);
}

}  // namespace
}  // namespace platform
