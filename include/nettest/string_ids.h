/* The host string identifiers that the Network test dialog loads.
 *
 * The dialog's own module holds no strings: every message and label text it shows at run time is a
 * string resource of the host, found along the resource search path. An identifier is either fixed
 * or a base plus a 16-bit field of a host record, zero-extended and never range-checked.
 *
 * Plain preprocessor definitions of numbers, so that both the resource compiler (a host's string
 * table) and C++ read this file. */
#ifndef NETTEST_STRING_IDS_H
#define NETTEST_STRING_IDS_H

/* Bases of the computed identifiers: add the record field named. */
#define IDS_NETTEST_NETWORK_NAME_BASE 21504  /* + UnitNetInfo::netKind */
#define IDS_NETTEST_TOPOLOGY_BASE 21507      /* + UnitNetInfo::netTopology */
#define IDS_NETTEST_STATION_TYPE_BASE 21510  /* + UnitNetInfo::stationType */
#define IDS_NETTEST_REMOTE_MASTER_BASE 21620 /* + MonitorData::remoteMasterState */

/* Labels. */
#define IDS_NETTEST_NO_GROUP 21544                 /* group number label: no group applies */
#define IDS_NETTEST_HOST_LINKING 21600             /* host status: linking */
#define IDS_NETTEST_HOST_NOT_LINKING 21601         /* host status: any other state */
#define IDS_NETTEST_MONITORING 21602               /* monitor status: a tick succeeded */
#define IDS_NETTEST_MONITORING_STOPPED 21603       /* monitor status: monitoring stopped */
#define IDS_NETTEST_VARIANT_NETWORK_NAME 21718     /* the variant dialog's network name */
#define IDS_NETTEST_ALTERNATIVE_NETWORK_NAME 21719 /* base name when altNetName is 1 */

/* Messages. */
#define IDS_NETTEST_MODULE_ERROR 21548              /* module information unusable, or monitoring failed */
#define IDS_NETTEST_CONFIRM_FORCED_START 21604      /* question before a forced link start */
#define IDS_NETTEST_LINK_STOP_DONE 21605            /* a link stop completed */
#define IDS_NETTEST_LINK_START_DONE 21606           /* a (forced) link start completed */
#define IDS_NETTEST_STATION_OUT_OF_RANGE 21608      /* station number outside 1 to 64 */
#define IDS_NETTEST_GROUP_OUT_OF_NARROW_RANGE 21609 /* group number outside 1 to 9 */
#define IDS_NETTEST_STATION_ABOVE_TOTAL 21615       /* station number above the station total */
#define IDS_NETTEST_GROUP_OUT_OF_WIDE_RANGE 21715   /* group number outside 1 to 32 */

#endif
