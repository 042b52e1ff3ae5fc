// The fixture of the window tests: containment enabled with the test gauge registered, test-kit
// failures reported to GoogleTest, and after every test a check that no window and no timer is
// left behind.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <platform/input.h>
#include <platform/message_box.h>
#include <platform/module_state.h>
#include <platform/styles.h>
#include <platform/window_view.h>
#include <testkit/gtest.h>
#include <testkit/session.h>

#include "test_dialog.h"
#include "test_gauge.h"

class WindowsTest : public testing::Test {
protected:
    void SetUp() override
    {
        AfxEnableControlContainer();
        RegisterTestGauge();
    }
    void TearDown() override
    {
        EXPECT_THAT(platform::TopLevelWindows(), testing::IsEmpty()) << "a window was left open";
        EXPECT_EQ(platform::NextTimerDue(), std::nullopt) << "a timer was left armed";
    }

    static HWND Control(const CWnd& dialog, int id) { return platform::FindChild(dialog.m_hWnd, id); }
    static platform::WindowInfo Describe(HWND window) { return platform::DescribeWindow(window).value(); }

    testkit::GTestFailures kit_failures_;
};
