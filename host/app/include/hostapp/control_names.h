// What an operator calls the controls of the Network test dialog, for the lines nettest-host
// prints: the value labels by the caption beside them, buttons by their own caption, the station
// indicators by their station.
#pragma once

#include <optional>
#include <string>

namespace hostapp {

// The station an indicator id shows (1 to 64), if it is a station indicator.
std::optional<int> StationOfIndicator(int id);

std::string ControlName(int id, const std::string& caption);

// Whether the id is one of the labels whose text the dialog writes (network information, remote
// master, monitor and host status), as opposed to a caption of the template.
bool IsValueLabel(int id);

}  // namespace hostapp
