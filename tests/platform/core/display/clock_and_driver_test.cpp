// The clock and driver seams, and the built-in driver that waits when no real one is installed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include <platform/clock.h>
#include <platform/driver.h>

namespace {

using platform::Milliseconds;

// With no driver installed, a wait on a virtual clock does not sleep: it sets the clock to the
// deadline, here 0 to 1500 at once.
TEST(FallbackDriver, MovesAVirtualClockToTheDeadlineAndNeverBack)
{
    platform::VirtualClock clock;
    platform::ScopedClock installed(clock);
    EXPECT_EQ(&platform::CurrentClock(), &clock);

    platform::CurrentDriver().WaitForInput(Milliseconds(1500));
    EXPECT_EQ(clock.Now(), Milliseconds(1500));
    // 1000 lies behind the 1500 already reached, so this wait leaves the clock where it is.
    platform::CurrentDriver().WaitForInput(Milliseconds(1000));
    EXPECT_EQ(clock.Now(), Milliseconds(1500));
}

TEST(FallbackDriver, RefusesToWaitForInputThatNothingCanDeliver)
{
    platform::VirtualClock clock;
    platform::ScopedClock installed(clock);
    try {
        // No deadline and no source of input would mean a wait without end, so it throws instead.
        platform::CurrentDriver().WaitForInput(std::nullopt);
        FAIL() << "the wait returned";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("nothing can deliver"));
    }
}

TEST(FallbackDriver, ReturnsAtOnceForAPastDeadlineOnTheRealClock)
{
    ASSERT_NE(dynamic_cast<platform::RealClock*>(&platform::CurrentClock()), nullptr);
    const Milliseconds before = platform::CurrentClock().Now();
    platform::CurrentDriver().WaitForInput(before - Milliseconds(1));
    EXPECT_GE(platform::CurrentClock().Now(), before);
}

TEST(DriverSeam, InstallingAndRemovingADriver)
{
    class Quiet : public platform::Driver {
        void WaitForInput(std::optional<Milliseconds>) override {}
    } quiet;
    // Taken before the driver goes in, so that the last check can compare addresses and show that
    // the same fallback object is back.
    platform::Driver& fallback = platform::CurrentDriver();
    platform::SetDriver(&quiet);
    EXPECT_EQ(&platform::CurrentDriver(), &quiet);
    // The seam holds the address of a local object, so it has to be cleared before the test
    // returns.
    platform::SetDriver(nullptr);
    EXPECT_EQ(&platform::CurrentDriver(), &fallback);
}

}  // namespace
