// The persisted state of an indicator panel: what its initialisation record holds.
//
// A dialog's control-initialisation data gives each panel its state as text, in this exact form:
//
//     panel:1;caption=<text>;font=<name>,<points>,<weight>,<italic>,<underline>,<strike>,<charset>;
//         fore=<RRGGBB hex of the colour
//         value>;back=<...>;bevel=<none|raised|inset>;align=<left|centre|right>
//
// written on one line, for example
//
//     panel:1;caption=12;font=Arial,9,400,0,0,0,0;fore=000000;back=FFFF00;bevel=inset;align=centre
//
// - `panel:1` comes first; a different header or version is refused.
// - Then every key exactly once, in any order, each as `;key=value`. Nothing follows the last
//   value: no trailing ';', no padding byte.
// - caption: any text without ';' (it may be empty and may hold '=').
// - font: a non-empty name without ',' or ';', then points 1..72, weight 0..1000, the flags italic,
//   underline and strike-out as 0 or 1, and the character set 0..255, all in decimal.
// - fore, back: the colour value 0x00BBGGRR as exactly six hex digits, so that cyan (0x00FFFF00)
//   is written FFFF00 and red (0x000000FF) 0000FF.
//
// ParsePanelState accepts exactly this and raises platform::ControlError naming the fault for
// anything else; FormatPanelState writes it, and parsing what it wrote gives the same state back.
#pragma once

#include <string>
#include <string_view>

#include <platform/control_container.h>
#include <platform/types.h>

namespace platform::panel {

enum class Bevel { None, Raised, Inset };
enum class Alignment { Left, Centre, Right };

struct PanelState {
    std::string caption;
    ControlFont font{"Arial", 9, 400, false, false, false, 0};
    COLORREF fore_colour = 0x000000;
    COLORREF back_colour = 0xFFFFFF;
    Bevel bevel = Bevel::Inset;
    Alignment alignment = Alignment::Centre;
    friend bool operator==(const PanelState&, const PanelState&) = default;
};

// The record text of `state`. Throws ControlError when the state cannot be written in the format
// (a caption with ';', a font name with ',' or ';', a number out of its range, a colour above
// 0xFFFFFF), so that whatever it answers parses again.
std::string FormatPanelState(const PanelState& state);

// The state that `text` describes; throws ControlError naming the first fault.
PanelState ParsePanelState(std::string_view text);

}  // namespace platform::panel
