// Message maps: the search from a class's own table up to the root, the matching rules for
// commands and other messages, and the call with the entry's signature.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <platform/cmd_target.h>
#include <platform/messages.h>

namespace {

class Base : public CCmdTarget {
public:
    std::vector<std::string> calls;

    afx_msg void OnTimer(UINT id) { calls.push_back("base timer " + std::to_string(id)); }
    afx_msg void OnTen() { calls.push_back("base ten"); }
    afx_msg void OnEleven() { calls.push_back("base eleven"); }

    // Dispatches the way a window does: the command's code and id come from wParam.
    bool Dispatch(UINT message, WPARAM wParam)
    {
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, HIWORD(wParam), LOWORD(wParam));
        if (entry == nullptr) return false;
        InvokeHandler(*entry, wParam);
        return true;
    }
    using CCmdTarget::InvokeHandler;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Base, CCmdTarget)
ON_WM_TIMER()
ON_BN_CLICKED(10, OnTen)
ON_COMMAND(11, OnEleven)
END_MESSAGE_MAP()

class Derived : public Base {
public:
    afx_msg void OnTenAgain() { calls.push_back("derived ten"); }
    afx_msg void OnRange() { calls.push_back("derived range"); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Derived, Base)
ON_BN_CLICKED(10, OnTenAgain){WM_COMMAND, BN_CLICKED, 20,
                              29,         AfxSig_vv,  {.vv = static_cast<AFX_PMSG>(&ThisClass::OnRange)}},
    END_MESSAGE_MAP()

        struct DispatchCase {
    bool derived;
    UINT message;
    WPARAM wParam;
    const char* handled_by;  // null: no entry
};

const DispatchCase kCases[] = {
    {true, WM_COMMAND, MAKEWPARAM(10, BN_CLICKED), "derived ten"},  // the class's own table first
    {false, WM_COMMAND, MAKEWPARAM(10, BN_CLICKED), "base ten"},
    {true, WM_COMMAND, MAKEWPARAM(11, 0), "base eleven"},  // found in the base's table
    {true, WM_COMMAND, MAKEWPARAM(10, 5), nullptr},        // another notification code
    {true, WM_COMMAND, MAKEWPARAM(20, BN_CLICKED), "derived range"},
    {true, WM_COMMAND, MAKEWPARAM(29, BN_CLICKED), "derived range"},
    {true, WM_COMMAND, MAKEWPARAM(30, BN_CLICKED), nullptr},
    {true, WM_TIMER, 7, "base timer 7"},
    {true, WM_TIMER, 0x00050002, "base timer 327682"},  // other messages match by message alone
    {true, WM_PAINT, 0, nullptr},
};

TEST(MessageMap, DispatchFollowsTheChainToTheRoot)
{
    for (const DispatchCase& c : kCases) {
        SCOPED_TRACE("message " + std::to_string(c.message) + " wParam " + std::to_string(c.wParam));
        Derived derived;
        Base base;
        Base& target = c.derived ? derived : base;
        EXPECT_EQ(target.Dispatch(c.message, c.wParam), c.handled_by != nullptr);
        if (c.handled_by) {
            EXPECT_THAT(target.calls, testing::ElementsAre(c.handled_by));
        } else {
            EXPECT_THAT(target.calls, testing::IsEmpty());
        }
    }
}

class Root : public CCmdTarget {
public:
    using CCmdTarget::FindMessageEntry;
    using CCmdTarget::InvokeHandler;
};

TEST(MessageMap, TheRootHasNoEntriesAndAnUnknownSignatureIsRefused)
{
    Root root;
    EXPECT_EQ(root.FindMessageEntry(WM_TIMER, 0, 0), nullptr);
    EXPECT_EQ(root.FindMessageEntry(WM_COMMAND, 0, 1), nullptr);

    const AFX_MSGMAP_ENTRY unknown = {WM_USER, 0, 0, 0, 99, {.vv = nullptr}};
    EXPECT_THROW(root.InvokeHandler(unknown, 0), std::logic_error);
}

}  // namespace
