// The codes the simulated network speaks: the values it writes into the records' code fields, the
// parts of a test request, and the link-state codes of a monitoring snapshot.
//
// Every code field the dialog turns into a string identifier (network kind, topology, station type,
// remote master state) takes only the values listed here, so the host's string table can hold a
// text for each of them. Names are the words a scenario file uses for them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sim {

// UnitNetInfo::netKind. Only a loop network's module button can be picked in the dialog.
enum class NetKind : std::uint16_t { Device = 0, Bus = 1, Loop = 2 };
// UnitNetInfo::netTopology, shown after a loop network's name.
enum class Topology : std::uint16_t { OpticalLoop = 0, CoaxialLoop = 1, TwistedPairLoop = 2 };
// UnitNetInfo::stationType of a module's own station.
enum class StationType : std::uint16_t {
    Control = 0,
    Normal = 1,
    StandbyControl = 2,
    Relay = 3,
    Monitor = 4,
    RemoteMaster = 5,
    RemoteSubMaster = 6,
    RemoteDevice = 7,
};
// MonitorData::remoteMasterState, reported for a remote master station.
enum class RemoteMasterState : std::uint16_t { Running = 0, Standby = 1, Stopped = 2, Error = 3 };

// One named code of a code set.
struct CodeName {
    std::uint16_t code;
    const char* name;
};

std::span<const CodeName> NetKindNames();
std::span<const CodeName> TopologyNames();
std::span<const CodeName> StationTypeNames();
std::span<const CodeName> RemoteMasterStateNames();

// The code of `name` in `codes`, or nullopt.
std::optional<std::uint16_t> CodeOf(std::span<const CodeName> codes, std::string_view name);
// The names of `codes`, separated by ", " (for error messages).
std::string NamesOf(std::span<const CodeName> codes);

// MonitorData::stationState entries.
inline constexpr std::uint16_t kStationLinking = 0;
inline constexpr std::uint16_t kStationStopped = 1;
inline constexpr std::uint16_t kStationNoAnswer = 2;  // neither: the dialog leaves the colour alone

// MonitorData::hostLinkState.
inline constexpr std::uint32_t kHostLinking = 1;
inline constexpr std::uint32_t kHostStopped = 0;

inline constexpr std::uint16_t kMaxStations = 64;
inline constexpr std::size_t kMaxModules = 4;
inline constexpr std::uint16_t kNarrowGroupMax = 9;
inline constexpr std::uint16_t kWideGroupMax = 32;

// A test request, as ExecNetTest receives it.
enum class TargetKind : int { AllStations = 0, Station = 1, Group = 2 };
enum class Operation : int { LinkStart = 0, LinkStop = 1, ForcedLinkStart = 2 };
// The station number that stands for the host station in a request of kind Station.
inline constexpr int kHostStationTarget = 255;

}  // namespace sim
