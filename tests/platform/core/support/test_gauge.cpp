/*
 * Implements a control with two colours that travel as VT_I4 variants, and registers a factory
 * that builds it from persisted bytes. Those bytes become the caption it reports in its
 * appearance.
 */
#include "test_gauge.h"

#include <algorithm>
#include <cctype>
#include <memory>

void TestGauge::SetProperty(DISPID id, const platform::Variant& value)
{
    // Both checks come before the assignment, so a refused call leaves the colours as they were.
    if (id != DISPID_FORECOLOR && id != DISPID_BACKCOLOR)
        throw platform::ControlError("the gauge has no property " + std::to_string(id));
    if (value.type != VT_I4) throw platform::ControlError("a colour takes VT_I4");
    (id == DISPID_FORECOLOR ? fore : back) = static_cast<COLORREF>(value.i4);
}

platform::Variant TestGauge::GetProperty(DISPID id) const
{
    if (id == DISPID_FORECOLOR) return platform::Variant{VT_I4, static_cast<LONG>(fore), {}};
    if (id == DISPID_BACKCOLOR) return platform::Variant{VT_I4, static_cast<LONG>(back), {}};
    throw platform::ControlError("the gauge has no property " + std::to_string(id));
}

platform::ControlAppearance TestGauge::Appearance() const
{
    platform::ControlAppearance look;
    look.caption = state;
    look.fore_colour = fore;
    look.back_colour = back;
    return look;
}

void RegisterTestGauge()
{
    std::string lower = GAUGE_CLASS;
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    platform::RegisterControlClass(lower, [](HWND, platform::Bytes state) {
        // Bytes are copied one to one with no decoding, so zero bytes stay in the text.
        std::string text(state.size(), '\0');
        std::transform(state.begin(), state.end(), text.begin(),
                       [](std::byte b) { return static_cast<char>(b); });
        return std::make_unique<TestGauge>(std::move(text));
    });
}
