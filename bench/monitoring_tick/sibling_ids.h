/* Identifiers of the scaling dialogs. Plain definitions, read by the resource compiler and by
 * C++. The dialog with N filler labels before its panels is IDD_SIBLINGS_BASE + N. */
#ifndef BENCH_SIBLING_IDS_H
#define BENCH_SIBLING_IDS_H

#define IDD_SIBLINGS_BASE 20000
#define BENCH_PANEL_CLASS_ID "{0BA686B9-F7D3-101A-993E-0000C0EF6F5E}"

/* The same numbers as the Network test dialog's station indicators and status labels. */
#define IDC_SIBLING_STATION1 1201
#define IDC_SIBLING_REMOTE_STATUS 1296
#define IDC_SIBLING_MON_STATUS 1297
#define IDC_SIBLING_HOST_STATUS 1299

#define IDC_SIBLING_FILLER_BASE 30000

#endif
