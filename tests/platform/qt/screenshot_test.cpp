// The Qt driver's scheduled screenshots: taken after their ticks, or a failure that says why.
#include "qt_driver_fixture.h"

namespace {

using namespace qttest;

TEST_F(QtDriverTest, AScheduledScreenshotIsTakenAfterItsTicksAndTheWindowsClose)
{
    const std::string path = testing::TempDir() + std::to_string(::getpid()) + "_qt_driver_scheduled.png";
    // A file left by an earlier run would let the image checks pass even if no screenshot was
    // taken.
    std::remove(path.c_str());
    QtDriverForTests().ScheduleScreenshot({path, 2, true});
    // The script hands over its waits, so virtual time jumps to each deadline and the two ticks
    // need no real seconds.
    dialog.tick_interval = 1000;
    QRect cyan, whole;
    script().Then([&] {
        // The rectangles are taken while the dialog is open, because its windows are gone once
        // RunDialog returns.
        cyan = RectInShot(Control(IDC_CYAN_LAMP));
        whole = RectInShot(Active());
    });
    script().HandOverWhenDone();

    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_EQ(dialog.ticks, 2);
    // The outcome is an optional: an empty text means the shot was written, which differs from
    // having no value.
    EXPECT_EQ(QtDriverForTests().ScheduledScreenshotOutcome(), std::string());
    const QImage image(QString::fromStdString(path));
    EXPECT_EQ(image.size(), whole.size());
    EXPECT_EQ(image.pixelColor(cyan.left() + 3, cyan.center().y()), kCyan);
}

TEST_F(QtDriverTest, AScreenshotThatCannotBeWrittenSaysWhyAndTheRunStillEnds)
{
    QtDriverForTests().ScheduleScreenshot({"/nonexistent-folder/shot.png", 0, true});
    script().HandOverWhenDone();
    EXPECT_EQ(RunDialog(), IDCANCEL);
    const std::optional<std::string> outcome = QtDriverForTests().ScheduledScreenshotOutcome();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_NE(outcome->find("/nonexistent-folder/shot.png"), std::string::npos) << *outcome;
}

}  // namespace
