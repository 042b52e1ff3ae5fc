// The indicator panel: a small contained control that shows a caption in a font, in a fore colour
// on a back colour, inside an optional bevel.
//
// Dialogs host it through control containment (see registration.h). Its properties, by dispatch
// identifier:
//
//     DISPID_CAPTION     VT_BSTR  the caption
//     DISPID_FORECOLOR   VT_I4    the text colour, 0x00BBGGRR
//     DISPID_BACKCOLOR   VT_I4    the background colour, 0x00BBGGRR
//     kDispidBevel       VT_I4    a Bevel, as its number
//     kDispidAlignment   VT_I4    an Alignment, as its number
//
// SetProperty with any other identifier, another value type or a value out of range throws
// platform::ControlError and changes nothing. A change invalidates the control's window, so that
// the new look shows at the next repaint; setting a property to the value it holds is no change.
#pragma once

#include <platform/control_container.h>

#include "panel/panel_state.h"

namespace platform::panel {

inline constexpr DISPID kDispidBevel = 1;
inline constexpr DISPID kDispidAlignment = 2;

class PanelControl final : public ContainedControl {
public:
    // `window` is the window whose site hosts the control; null for a control without one.
    PanelControl(HWND window, PanelState state);

    void SetProperty(DISPID id, const Variant& value) override;
    Variant GetProperty(DISPID id) const override;
    ControlAppearance Appearance() const override;
    bool MarksOwnRepaints() const override;

    const PanelState& State() const { return state_; }

private:
    void Invalidate() const;

    HWND window_;
    PanelState state_;
};

}  // namespace platform::panel
