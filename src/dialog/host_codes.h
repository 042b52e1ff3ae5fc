// The numbers that the dialog exchanges with the host's manager and reads from its records:
// the constants it passes unchanged, the codes of a test request, and the record values that
// change what the dialog does.
#pragma once

#include <cstdint>

namespace nettest {

// Constants passed to the host unchanged; their meaning is the host's.
inline constexpr int kMonitorStartMode = 20;
inline constexpr int kMonitorReadMode = 0;
inline constexpr int kStationTotalMode = 0;

// A test request: target kind, target number, operation.
inline constexpr int kTargetKindAllStations = 0;
inline constexpr int kTargetKindStation = 1;
inline constexpr int kTargetKindGroup = 2;
inline constexpr int kHostStationNo = 255;  // with kTargetKindStation: the host station itself
inline constexpr int kAllStationsNo = 0;

// Operation codes, the index of the operation button.
inline constexpr int kOperationLinkStart = 0;
inline constexpr int kOperationLinkStop = 1;
inline constexpr int kOperationForcedLinkStart = 2;

// Targets, the index of the target button.
inline constexpr int kTargetHost = 0;
inline constexpr int kTargetStation = 1;
inline constexpr int kTargetGroup = 2;
inline constexpr int kTargetAllStations = 3;

// UnitNetInfo::netKind: the only kind whose module button can be enabled, whose network name
// takes the topology suffix and whose own station number is always shown.
inline constexpr std::uint16_t kNetKindSelectable = 2;

// UnitNetInfo::stationType values with an effect beyond the type label.
inline constexpr std::uint16_t kTypeShowingStationNo = 2;   // own station number always shown
inline constexpr std::uint16_t kTypeRemoteMaster = 5;       // remote master status shown and written
inline constexpr std::uint16_t kTypeRemoteMasterFixed = 6;  // status shown, never written; button disabled
inline constexpr std::uint16_t kTypeWithoutGroups = 7;      // no group applies

// GetUnitUsable's answer for a usable module; MonitorData::stationState values.
inline constexpr std::uint16_t kUnitUsable = 1;
inline constexpr std::uint16_t kStationLinking = 0;
inline constexpr std::uint16_t kStationStopped = 1;

}  // namespace nettest
