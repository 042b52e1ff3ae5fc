// The colours of the indicators, as 0x00BBGGRR values: a cleared station is white on white, a
// station in a known link state shows its number in black on cyan (linking) or red (stopped),
// the colours of the two legend indicators.
#pragma once

#include <platform/types.h>

namespace nettest {

inline constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
inline constexpr COLORREF kBlack = RGB(0x00, 0x00, 0x00);
inline constexpr COLORREF kLinkingCyan = RGB(0x00, 0xFF, 0xFF);
inline constexpr COLORREF kStoppedRed = RGB(0xFF, 0x00, 0x00);

static_assert(kLinkingCyan == 0xFFFF00 && kStoppedRed == 0x0000FF);

}  // namespace nettest
