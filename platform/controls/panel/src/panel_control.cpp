// The panel's properties: each setter checks the value type and range before it stores anything,
// so that a refused call leaves the control as it was.
#include "panel/panel_control.h"

#include <string>
#include <utility>

namespace platform::panel {
namespace {

std::string Describe(DISPID id)
{
    return "property " + std::to_string(id);
}

void RequireType(DISPID id, const Variant& value, VARTYPE expected)
{
    if (value.type != expected) {
        throw ControlError("panel: " + Describe(id) + " takes value type " + std::to_string(expected) +
                           ", not " + std::to_string(value.type));
    }
}

COLORREF ColourOf(DISPID id, const Variant& value)
{
    RequireType(id, value, VT_I4);
    if (value.i4 < 0 || value.i4 > 0xFFFFFF) {
        throw ControlError("panel: " + Describe(id) + " takes a colour 0x00BBGGRR, not " +
                           std::to_string(value.i4));
    }
    return static_cast<COLORREF>(value.i4);
}

template <typename Enum>
Enum EnumOf(DISPID id, const Variant& value, LONG last)
{
    RequireType(id, value, VT_I4);
    if (value.i4 < 0 || value.i4 > last) {
        throw ControlError("panel: " + Describe(id) + " takes 0 to " + std::to_string(last) + ", not " +
                           std::to_string(value.i4));
    }
    return static_cast<Enum>(value.i4);
}

// Stores `value` in `field`; answers whether that changed it.
template <typename Field, typename Value>
bool Store(Field& field, const Value& value)
{
    if (field == value) return false;
    field = value;
    return true;
}

Variant Number(LONG value)
{
    return Variant{VT_I4, value, {}};
}

// The panel's own enums say what its record holds; the appearance's say what a driver draws.
// Spelled out case by case, so that neither depends on the other's numbering.
ControlAppearance::Bevel AppearanceBevel(Bevel bevel)
{
    switch (bevel) {
        case Bevel::None:
            return ControlAppearance::Bevel::None;
        case Bevel::Raised:
            return ControlAppearance::Bevel::Raised;
        case Bevel::Inset:
            break;
    }
    return ControlAppearance::Bevel::Inset;
}

ControlAppearance::Alignment AppearanceAlignment(Alignment alignment)
{
    switch (alignment) {
        case Alignment::Left:
            return ControlAppearance::Alignment::Left;
        case Alignment::Right:
            return ControlAppearance::Alignment::Right;
        case Alignment::Centre:
            break;
    }
    return ControlAppearance::Alignment::Centre;
}

}  // namespace

PanelControl::PanelControl(HWND window, PanelState state) : window_(window), state_(std::move(state)) {}

void PanelControl::SetProperty(DISPID id, const Variant& value)
{
    bool changed = false;
    switch (id) {
        case DISPID_CAPTION:
            RequireType(id, value, VT_BSTR);
            changed = Store(state_.caption, value.text);
            break;
        case DISPID_FORECOLOR:
            changed = Store(state_.fore_colour, ColourOf(id, value));
            break;
        case DISPID_BACKCOLOR:
            changed = Store(state_.back_colour, ColourOf(id, value));
            break;
        case kDispidBevel:
            changed = Store(state_.bevel, EnumOf<Bevel>(id, value, 2));
            break;
        case kDispidAlignment:
            changed = Store(state_.alignment, EnumOf<Alignment>(id, value, 2));
            break;
        default:
            throw ControlError("panel: unknown " + Describe(id));
    }
    // A value set again changes nothing on screen: a tick that sets every colour each second
    // repaints only the indicators whose colour it changed.
    if (changed) Invalidate();
}

bool PanelControl::MarksOwnRepaints() const
{
    return true;
}

Variant PanelControl::GetProperty(DISPID id) const
{
    switch (id) {
        case DISPID_CAPTION:
            return Variant{VT_BSTR, 0, state_.caption};
        case DISPID_FORECOLOR:
            return Number(static_cast<LONG>(state_.fore_colour));
        case DISPID_BACKCOLOR:
            return Number(static_cast<LONG>(state_.back_colour));
        case kDispidBevel:
            return Number(static_cast<LONG>(state_.bevel));
        case kDispidAlignment:
            return Number(static_cast<LONG>(state_.alignment));
        default:
            throw ControlError("panel: unknown " + Describe(id));
    }
}

ControlAppearance PanelControl::Appearance() const
{
    ControlAppearance look;
    look.caption = state_.caption;
    look.font = state_.font;
    look.fore_colour = state_.fore_colour;
    look.back_colour = state_.back_colour;
    look.border = state_.bevel != Bevel::None;
    look.bevel = AppearanceBevel(state_.bevel);
    look.alignment = AppearanceAlignment(state_.alignment);
    return look;
}

void PanelControl::Invalidate() const
{
    InvalidateControlWindow(window_);
}

}  // namespace platform::panel
