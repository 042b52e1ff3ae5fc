// The host string identifiers that the Network test dialog loads.
//
// The dialog's own module holds no strings: every message and label text it shows at run time is
// a string resource of the host, found along the resource search path. An identifier is either
// fixed or a base plus a 16-bit field of a host record, zero-extended and never range-checked.
#pragma once

#include <platform/types.h>

// Bases of the computed identifiers: add the record field named.
inline constexpr UINT IDS_NETTEST_NETWORK_NAME_BASE = 21504;   // + UnitNetInfo::netKind
inline constexpr UINT IDS_NETTEST_TOPOLOGY_BASE = 21507;       // + UnitNetInfo::netTopology
inline constexpr UINT IDS_NETTEST_STATION_TYPE_BASE = 21510;   // + UnitNetInfo::stationType
inline constexpr UINT IDS_NETTEST_REMOTE_MASTER_BASE = 21620;  // + MonitorData::remoteMasterState

// Labels.
inline constexpr UINT IDS_NETTEST_NO_GROUP = 21544;                  // group number label: no group applies
inline constexpr UINT IDS_NETTEST_HOST_LINKING = 21600;              // host status: linking
inline constexpr UINT IDS_NETTEST_HOST_NOT_LINKING = 21601;          // host status: any other state
inline constexpr UINT IDS_NETTEST_MONITORING = 21602;                // monitor status: a tick succeeded
inline constexpr UINT IDS_NETTEST_MONITORING_STOPPED = 21603;        // monitor status: monitoring stopped
inline constexpr UINT IDS_NETTEST_VARIANT_NETWORK_NAME = 21718;      // the variant dialog's network name
inline constexpr UINT IDS_NETTEST_ALTERNATIVE_NETWORK_NAME = 21719;  // base name when altNetName is 1

// Messages.
inline constexpr UINT IDS_NETTEST_MODULE_ERROR = 21548;               // module information unusable, or
                                                                      // the host reports monitoring failed
inline constexpr UINT IDS_NETTEST_CONFIRM_FORCED_START = 21604;       // question before a forced link start
inline constexpr UINT IDS_NETTEST_LINK_STOP_DONE = 21605;             // a link stop completed
inline constexpr UINT IDS_NETTEST_LINK_START_DONE = 21606;            // a (forced) link start completed
inline constexpr UINT IDS_NETTEST_STATION_OUT_OF_RANGE = 21608;       // station number outside 1 to 64
inline constexpr UINT IDS_NETTEST_GROUP_OUT_OF_NARROW_RANGE = 21609;  // group number outside 1 to 9
inline constexpr UINT IDS_NETTEST_STATION_ABOVE_TOTAL = 21615;      // station number above the station total
inline constexpr UINT IDS_NETTEST_GROUP_OUT_OF_WIDE_RANGE = 21715;  // group number outside 1 to 32
