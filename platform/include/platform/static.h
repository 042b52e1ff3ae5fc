// CStatic: a static text control (label), usually attached by data exchange (DDX_Control).
#pragma once

#include "platform/wnd.h"

class PLATFORM_API CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)

public:
    CStatic() = default;
    ~CStatic() override = default;
};
