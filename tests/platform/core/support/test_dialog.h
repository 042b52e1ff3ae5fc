// The dialog of the window tests: it records what reaches its handlers, in order, and lets a test
// hook into initialisation, its buttons and its timer.
#pragma once

#include <platform/dialog.h>

#include <functional>
#include <string>
#include <vector>

#include "test_ids.h"

class TestDialog : public CDialog {
public:
    explicit TestDialog(UINT template_id = IDD_FORM, CWnd* parent = nullptr) : CDialog(template_id, parent) {}

    // "init", "OnOK", "OnCancel", "clicked <id>", "timer <id>", "message <n>", "destroy shown|hidden".
    std::vector<std::string> events;
    // Runs after CDialog::OnInitDialog; its answer becomes OnInitDialog's.
    std::function<BOOL(TestDialog&)> on_init;
    std::function<void(TestDialog&, int id)> on_click;
    std::function<void(TestDialog&, UINT id)> on_timer;
    // Messages from WM_USER up, as WindowProc sees them.
    std::function<void(TestDialog&, UINT message)> on_user_message;
    // What the dialog's default processing was asked to do (message and wParam), by Default too.
    std::vector<std::pair<UINT, WPARAM>> default_processing;

    BOOL DestroyWindow() override;
    LRESULT CallDefault() { return Default(); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnClickA() { Clicked(IDC_A); }
    afx_msg void OnClickB() { Clicked(IDC_B); }
    afx_msg void OnClickC() { Clicked(IDC_C); }
    afx_msg void OnClickD() { Clicked(IDC_D); }
    afx_msg void OnClickE() { Clicked(IDC_E); }
    afx_msg void OnClickAsk() { Clicked(IDC_ASK); }
    afx_msg void OnClickGo() { Clicked(IDC_GO); }
    afx_msg void OnClickBold() { Clicked(IDC_BOLD); }

    DECLARE_MESSAGE_MAP()

private:
    void Clicked(int id);
};

std::string Clicked(int id);
