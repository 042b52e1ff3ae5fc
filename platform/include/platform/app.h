// CWinApp: the application object, one per process. Constructing it makes it the module state's
// current application (AfxGetApp); destroying it clears that.
#pragma once

#include "platform/cmd_target.h"

class PLATFORM_API CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // +1 shows the wait cursor, -1 ends one showing; the cursor shows while the count is above 0.
    virtual void DoWaitCursor(int nCode);
    int WaitCursorCount() const { return m_nWaitCursorCount; }

private:
    int m_nWaitCursorCount = 0;
};

PLATFORM_API CWinApp* AfxGetApp();
