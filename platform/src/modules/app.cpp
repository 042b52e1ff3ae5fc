// The application object: its registration in the module state and the wait-cursor count.
#include "platform/app.h"

#include <stdexcept>

#include "platform/driver.h"
#include "platform/module_state.h"

CWinApp::CWinApp()
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    if (state->m_pCurrentWinApp != nullptr) {
        throw std::logic_error("a second application object was created while one exists");
    }
    state->m_pCurrentWinApp = this;
}

CWinApp::~CWinApp()
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    if (state->m_pCurrentWinApp == this) state->m_pCurrentWinApp = nullptr;
}

void CWinApp::DoWaitCursor(int nCode)
{
    const bool was_shown = m_nWaitCursorCount > 0;
    if (nCode > 0) {
        ++m_nWaitCursorCount;
    } else if (nCode < 0 && m_nWaitCursorCount > 0) {
        --m_nWaitCursorCount;  // an unbalanced end is ignored rather than counted below zero
    }
    const bool shown = m_nWaitCursorCount > 0;
    // 0 asks to restore the cursor after something replaced it: say again what it should be.
    if (shown != was_shown || nCode == 0) platform::CurrentDriver().WaitCursorChanged(shown);
}

CWinApp* AfxGetApp()
{
    return AfxGetModuleState()->m_pCurrentWinApp;
}
