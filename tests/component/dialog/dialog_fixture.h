// The fixture of the dialog's tests: a recording fake host, a test-kit session and a dialog
// object whose protected state a test may read, with helpers for what many tests check.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nettest/dialog.h>
#include <platform/styles.h>
#include <platform/window_view.h>
#include <testkit/gtest.h>
#include <testkit/session.h>

#include <nettest/resource.h>
#include "component_environment.h"
#include "fake_host.h"

namespace nettest_test {

using namespace std::chrono_literals;
using platform::input::Key;
using testkit::Operator;

// The dialog with the members that tests read made public.
class TestDialog : public GCNetNwTestDlg {
public:
    using GCNetNwTestDlg::GCNetNwTestDlg;
    using GCNetNwTestDlg::m_bMonitoring;
    using GCNetNwTestDlg::m_nOperation;
    using GCNetNwTestDlg::m_nTarget;
    using GCNetNwTestDlg::m_nUnit;
    using GCNetNwTestDlg::m_strGroupNo;
    using GCNetNwTestDlg::m_strStationNo;
    using GCNetNwTestDlg::m_UnitInfo;
    using GCNetNwTestDlg::m_wStationCount;
    using GCNetNwTestDlg::m_wUnitNo;
};

class DialogTest : public testing::Test {
protected:
    DialogTest() { host.required_resource_handle = ComponentModule(); }

    std::optional<int> Run() { return RunDialog(dialog); }
    std::optional<int> RunDialog(CDialog& any_dialog)
    {
        return session.Run([&any_dialog] { return any_dialog.DoModal(); });
    }
    // A control's text in the dialog, also while a message box is open over it.
    std::string DialogText(int id) const
    {
        const auto info = platform::DescribeWindow(platform::FindChild(dialog.m_hWnd, id));
        return info ? info->text : "(no control " + std::to_string(id) + ")";
    }
    DialogTest& Then(testkit::Session::Step step)
    {
        session.Then(std::move(step));
        return *this;
    }

    testkit::GTestFailures failures;
    FakeHost host;
    testkit::Session session;
    TestDialog dialog{&host, nullptr};
};

// The host calls of a start-up that enumerates `modules` modules (none barred, the narrow group
// range) and activates module `start`.
std::vector<std::string> StartUpCalls(int modules, int start = 0);
// The host calls of an activation of `unit` (the refusal check, selection, total, monitoring).
std::vector<std::string> ActivationCalls(int unit);

// The open message box shows `text` with the information icon and one OK button.
void ExpectNotice(Operator& op, const std::string& text);
// The open message box asks `text` with the exclamation icon and Yes and No.
void ExpectQuestion(Operator& op, const std::string& text);
// The monitoring timer is armed to fire one period from now.
void ExpectTimerArmed(Operator& op);

}  // namespace nettest_test
