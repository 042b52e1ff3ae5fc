// The Qt driver's top-level windows: a message box over its owner, which takes no input, the close
// box, and the wait cursor.
#include "qt_driver_fixture.h"

namespace {

using namespace qttest;

TEST_F(QtDriverTest, AMessageBoxShowsOverItsOwnerWhichTakesNoInput)
{
    HWND owner = nullptr;
    script()
        .Then([&] {
            owner = Active();
            Click(Control(IDC_ASK));
        })
        .Then([&] {
            HWND box = Active();
            ASSERT_EQ(Describe(box).kind, platform::WindowKind::MessageBox);
            ASSERT_NE(ViewOf(box), nullptr);
            EXPECT_TRUE(ViewOf(box)->isVisible());
            EXPECT_FALSE(ViewOf(owner)->isEnabled());

            const QImage shot = Shot();
            EXPECT_EQ(shot.size(), RectInShot(owner).united(RectInShot(box)).size());
            EXPECT_EQ(shot.copy(RectInShot(box)), ShotOf(box));
            EXPECT_NE(ShotOf(box), QImage(RectInShot(box).size(), shot.format()));

            Click(platform::FindChild(owner, IDOK));  // under the box: nothing happens
        })
        .Then([&] {
            ASSERT_EQ(Describe(Active()).kind, platform::WindowKind::MessageBox);
            Click(Control(IDNO));
        })
        .Then([&] {
            EXPECT_EQ(Active(), owner);
            EXPECT_EQ(Describe(Control(IDC_ANSWER)).text, "no");
            EXPECT_TRUE(ViewOf(owner)->isEnabled());
            EXPECT_EQ(ViewCount(), 1);
            Click(Control(IDC_ASK));
        })
        .Then([&] {
            // Keys given together: the answer, then Esc to the owner, still disabled in Qt's eyes.
            PressKeyIn(Active(), Qt::Key_Return);
            PressKeyIn(owner, Qt::Key_Escape);
        });
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_EQ(std::string(dialog.answer), "yes");
    EXPECT_EQ(ViewCount(), 0);
}

TEST_F(QtDriverTest, TheWaitCursorShowsWhileTheLayerShowsIt)
{
    dialog.wait_cursor_probe = [] { return QtDriverForTests().WaitCursorApplied(); };
    script()
        .Then([] {
            EXPECT_FALSE(QtDriverForTests().WaitCursorApplied());
            Click(Control(IDC_BUSY));
        })
        .Then([&] {
            EXPECT_TRUE(dialog.wait_cursor_seen);
            EXPECT_FALSE(QtDriverForTests().WaitCursorApplied());
            PressKey(Qt::Key_Escape);
        });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

}  // namespace
