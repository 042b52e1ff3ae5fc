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

// The refusals are out of line, so that the checks in front of them cost a comparison each.
[[noreturn, gnu::cold, gnu::noinline]] void RefuseType(DISPID id, VARTYPE expected, VARTYPE given)
{
    throw ControlError("panel: " + Describe(id) + " takes value type " + std::to_string(expected) + ", not " +
                       std::to_string(given));
}

[[noreturn, gnu::cold, gnu::noinline]] void RefuseColour(DISPID id, LONG given)
{
    throw ControlError("panel: " + Describe(id) + " takes a colour 0x00BBGGRR, not " + std::to_string(given));
}

[[noreturn, gnu::cold, gnu::noinline]] void RefuseNumber(DISPID id, LONG last, LONG given)
{
    throw ControlError("panel: " + Describe(id) + " takes 0 to " + std::to_string(last) + ", not " +
                       std::to_string(given));
}

[[noreturn, gnu::cold, gnu::noinline]] void RefuseUnknown(DISPID id)
{
    throw ControlError("panel: unknown " + Describe(id));
}

void RequireType(DISPID id, const Variant& value, VARTYPE expected)
{
    if (value.type != expected) RefuseType(id, expected, value.type);
}

COLORREF ColourOf(DISPID id, const Variant& value)
{
    RequireType(id, value, VT_I4);
    if (value.i4 < 0 || value.i4 > 0xFFFFFF) RefuseColour(id, value.i4);
    return static_cast<COLORREF>(value.i4);
}

template <typename Enum>
Enum EnumOf(DISPID id, const Variant& value, LONG last)
{
    RequireType(id, value, VT_I4);
    if (value.i4 < 0 || value.i4 > last) RefuseNumber(id, last, value.i4);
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

// Every property but the colours; answers whether the set changed the state. Out of line, so
// that the colours' short way saves no registers for the caption's string.
[[gnu::noinline]] bool StoreOtherProperty(PanelState& state, DISPID id, const Variant& value)
{
    switch (id) {
        case DISPID_CAPTION:
            RequireType(id, value, VT_BSTR);
            return Store(state.caption, value.text);
        case kDispidBevel:
            return Store(state.bevel, EnumOf<Bevel>(id, value, 2));
        case kDispidAlignment:
            return Store(state.alignment, EnumOf<Alignment>(id, value, 2));
        default:
            RefuseUnknown(id);
    }
}

}  // namespace

PanelControl::PanelControl(HWND window, PanelState state) : window_(window), state_(std::move(state)) {}

void PanelControl::SetProperty(DISPID id, const Variant& value)
{
    // The colours first and on their own: a monitoring tick sets both on every indicator each
    // second. A value set again changes nothing on screen, so only the indicators whose colour
    // the tick changed are repainted.
    if (id == DISPID_FORECOLOR || id == DISPID_BACKCOLOR) {
        COLORREF& field = id == DISPID_FORECOLOR ? state_.fore_colour : state_.back_colour;
        if (Store(field, ColourOf(id, value))) Invalidate();
        return;
    }
    if (StoreOtherProperty(state_, id, value)) Invalidate();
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
            RefuseUnknown(id);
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
