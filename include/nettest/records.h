// The two records the host fills for the dialog: a module's network information and one
// monitoring snapshot.
//
// Host and dialog share one process; the dialog owns the storage and the host writes the record
// into it as raw memory, so the layout is a contract that holds byte for byte: little-endian,
// packed to 2-byte boundaries, reserved bytes in their places. Every 16-bit field is unsigned.
// A 32-bit flag counts as set only when it is exactly 1 (unitError: when it is nonzero). The string
// identifiers named are those of <nettest/string_ids.h>.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 2)

struct UnitNetInfo {
    std::uint16_t netKind;      // network name: IDS_NETTEST_NETWORK_NAME_BASE + netKind; 2 is the only kind a
                                // module button can be enabled for
    std::uint16_t netTopology;  // topology suffix: IDS_NETTEST_TOPOLOGY_BASE + netTopology
    std::uint8_t reserved4[2];
    std::uint16_t stationType;  // station type name: IDS_NETTEST_STATION_TYPE_BASE + stationType
    std::uint16_t networkNo;
    std::uint16_t groupNo;
    std::uint16_t stationNo;         // the module's own station number
    std::uint32_t noTopologySuffix;  // 1: no topology suffix on the network name
    std::uint32_t unitError;         // nonzero: the record is unusable
    std::uint8_t reserved22[20];
    std::uint32_t groupDefined;  // station types 5 and 6: 0 means no group applies
    std::uint32_t altNetName;    // 1: the network name is IDS_NETTEST_ALTERNATIVE_NETWORK_NAME
    std::uint8_t reserved50[2];
};

struct MonitorData {
    std::uint32_t hostLinkState;      // 1: IDS_NETTEST_HOST_LINKING, else ..._NOT_LINKING
    std::uint16_t stationState[64];   // entry i for station i + 1: 0 linking, 1 link stopped
    std::uint16_t remoteMasterState;  // station type 5: IDS_NETTEST_REMOTE_MASTER_BASE + remoteMasterState
    std::uint32_t monitorError;       // 1: monitoring failed, nothing else is valid
    std::uint8_t reserved138[2];
};

#pragma pack(pop)

static_assert(sizeof(UnitNetInfo) == 52);
static_assert(offsetof(UnitNetInfo, netKind) == 0);
static_assert(offsetof(UnitNetInfo, netTopology) == 2);
static_assert(offsetof(UnitNetInfo, reserved4) == 4);
static_assert(offsetof(UnitNetInfo, stationType) == 6);
static_assert(offsetof(UnitNetInfo, networkNo) == 8);
static_assert(offsetof(UnitNetInfo, groupNo) == 10);
static_assert(offsetof(UnitNetInfo, stationNo) == 12);
static_assert(offsetof(UnitNetInfo, noTopologySuffix) == 14);
static_assert(offsetof(UnitNetInfo, unitError) == 18);
static_assert(offsetof(UnitNetInfo, reserved22) == 22);
static_assert(offsetof(UnitNetInfo, groupDefined) == 42);
static_assert(offsetof(UnitNetInfo, altNetName) == 46);
static_assert(offsetof(UnitNetInfo, reserved50) == 50);

static_assert(sizeof(MonitorData) == 140);
static_assert(offsetof(MonitorData, hostLinkState) == 0);
static_assert(offsetof(MonitorData, stationState) == 4);
static_assert(offsetof(MonitorData, remoteMasterState) == 132);
static_assert(offsetof(MonitorData, monitorError) == 134);
static_assert(offsetof(MonitorData, reserved138) == 138);
