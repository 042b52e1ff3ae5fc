// Finding a child by id and a window by handle: the first child of an id in creation order, the
// next one once that child is gone, as many children as a dialog may hold, and handles that name
// nothing (destroyed, never made, or not a handle at all).
#include <cstdint>
#include <memory>
#include <vector>

#include "windows_test.h"

namespace {

using platform::input::Key;
using testkit::Operator;

class ChildLookupTest : public WindowsTest {};

constexpr int kShared = 7000;    // the id of the children that share one
constexpr int kFirstOwn = 8000;  // the others count up from here
constexpr int kMany = 300;       // far more than a table starts with

struct MadeChildren {
    std::vector<std::unique_ptr<CWnd>> shared;  // creation order
    std::vector<std::unique_ptr<CWnd>> own;
};

MadeChildren MakeChildren(CWnd& parent)
{
    MadeChildren made;
    const RECT place{0, 0, 5, 5};
    for (int i = 0; i < 3; ++i) {
        made.shared.push_back(std::make_unique<CWnd>());
        EXPECT_TRUE(made.shared.back()->Create("STATIC", "", WS_CHILD, place, &parent, kShared));
    }
    for (int i = 0; i < kMany; ++i) {
        made.own.push_back(std::make_unique<CWnd>());
        EXPECT_TRUE(made.own.back()->Create("STATIC", "", WS_CHILD, place, &parent, kFirstOwn + i));
    }
    return made;
}

TEST_F(ChildLookupTest, AChildIsFoundByIdWhateverItsPlaceAndTheNextOfItsIdOnceItIsGone)
{
    TestDialog dialog;
    testkit::Session session;
    session.Then([&](Operator& op) {
        MadeChildren made = MakeChildren(dialog);
        for (int i = 0; i < kMany; ++i) {
            ASSERT_EQ(dialog.GetDlgItem(kFirstOwn + i), made.own[i].get()) << "child " << i;
        }
        EXPECT_EQ(dialog.GetDlgItem(kFirstOwn + kMany), nullptr);
        EXPECT_EQ(dialog.GetDlgItem(kShared), made.shared[0].get());

        made.shared[1]->DestroyWindow();  // not the one found: nothing changes
        EXPECT_EQ(dialog.GetDlgItem(kShared), made.shared[0].get());
        made.shared[0]->DestroyWindow();
        EXPECT_EQ(dialog.GetDlgItem(kShared), made.shared[2].get());
        made.shared[2]->DestroyWindow();
        EXPECT_EQ(dialog.GetDlgItem(kShared), nullptr);

        for (int i = 0; i < kMany; i += 3) made.own[i]->DestroyWindow();
        for (int i = 0; i < kMany; ++i) {
            CWnd* const expected = i % 3 == 0 ? nullptr : made.own[i].get();
            ASSERT_EQ(dialog.GetDlgItem(kFirstOwn + i), expected) << "child " << i;
        }
        EXPECT_EQ(platform::FindChild(dialog.m_hWnd, kFirstOwn + 299), made.own[299]->m_hWnd);
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
}

TEST_F(ChildLookupTest, AHandleOfNoWindowNamesNothing)
{
    TestDialog dialog;
    HWND destroyed = nullptr;
    testkit::Session session;
    session.Then([&](Operator& op) {
        CWnd child;
        const RECT place{0, 0, 5, 5};
        ASSERT_TRUE(child.Create("STATIC", "", WS_CHILD, place, &dialog, kShared));
        destroyed = child.m_hWnd;
        const auto number = reinterpret_cast<std::uintptr_t>(destroyed);
        child.DestroyWindow();
        for (const std::uintptr_t stranger : {std::uintptr_t{0}, std::uintptr_t{1}, number + 1, number - 1,
                                              number + 0x100000, std::uintptr_t{0x10}, ~std::uintptr_t{0}}) {
            // NOLINTNEXTLINE(performance-no-int-to-ptr): made-up handles
            EXPECT_FALSE(platform::IsWindow(reinterpret_cast<HWND>(stranger))) << stranger;
        }
        EXPECT_FALSE(platform::IsWindow(destroyed));
        EXPECT_EQ(CWnd::FromHandle(destroyed), nullptr);
        EXPECT_TRUE(platform::IsWindow(dialog.m_hWnd));
        op.PressKey(Key::Escape);
    });
    EXPECT_EQ(session.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    EXPECT_FALSE(platform::IsWindow(destroyed));
}

}  // namespace
