// The plain-line view of a run: what changed on the screen from one snapshot to the next, one
// line a change, in words an operator would use ("Monitor status: Monitoring", "Station 5: red",
// "message box: Link stop completed. [OK]"). Station indicators that change together are folded
// into one line per look.
#pragma once

#include <string>
#include <vector>

#include "hostapp/screen_snapshot.h"

namespace hostapp {

std::vector<std::string> DescribeChanges(const ScreenSnapshot& before, const ScreenSnapshot& after);

// The look of a station indicator in words: "cleared" (white on white), "cyan", "red", "white"
// (a number on white), or the colour values.
std::string IndicatorLook(const platform::ControlAppearance& appearance);

}  // namespace hostapp
