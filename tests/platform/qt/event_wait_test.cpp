// The Qt driver's wait for input: it returns for an event or at a deadline.
#include "qt_driver_fixture.h"

namespace {

using namespace qttest;

// A wait that does not end as it should fails within seconds: the second wait has a watchdog
// that posts another event much later, so a driver that misses the first one is seen as slow.
TEST(QtDriverWait, ReturnsForAnEventOrAPastDeadline)
{
    using std::chrono::steady_clock;
    constexpr auto kPrompt = std::chrono::seconds(2);
    platform::QtDriver& driver = QtDriverForTests();

    auto start = steady_clock::now();
    driver.WaitForInput(platform::CurrentClock().Now() - platform::Milliseconds(1));
    EXPECT_LT(steady_clock::now() - start, kPrompt) << "a past deadline must end the wait at once";

    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::User));
    const std::jthread watchdog([](const std::stop_token& stop) {
        for (int tenths = 0; tenths < 50 && !stop.stop_requested(); ++tenths) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!stop.stop_requested()) {
            QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::User));
        }
    });
    start = steady_clock::now();
    driver.WaitForInput(std::nullopt);
    EXPECT_LT(steady_clock::now() - start, kPrompt) << "a posted event must end the wait";
}

}  // namespace
