/* Identifiers of the dispatch benchmark's dialog. Plain definitions, read by the resource
 * compiler and by C++. */
#ifndef BENCH_DISPATCH_IDS_H
#define BENCH_DISPATCH_IDS_H

#define IDD_DISPATCH 500
#define BENCH_PANEL_CLASS_ID "{0BA686B9-F7D3-101A-993E-0000C0EF6F5E}"

/* The first and the last child of the dialog; between them as many windows as the Network test
 * dialog has, so that the last panel sits where that dialog's last station indicator sits. */
#define IDC_PANEL_FIRST 501
#define IDC_PANEL_LAST 502

/* Buttons whose clicks the benchmark sends: handled in the dialog's own map, in its base class's
 * map, and in no map. */
#define IDC_DERIVED_BUTTON 510
#define IDC_BASE_BUTTON 511
#define IDC_UNMAPPED_BUTTON 512

/* Buttons that the benchmark does not click: entries that make the dialog's own map as long as
 * the Network test dialog's (ten entries) and give the base class's map a second one. */
#define IDC_OTHER_BUTTON1 520
#define IDC_OTHER_BUTTON2 521
#define IDC_OTHER_BUTTON3 522
#define IDC_OTHER_BUTTON4 523
#define IDC_OTHER_BUTTON5 524
#define IDC_OTHER_BUTTON6 525
#define IDC_OTHER_BUTTON7 526
#define IDC_OTHER_BUTTON8 527
#define IDC_OTHER_BUTTON9 528

/* The filler labels count up from here. */
#define IDC_FILLER_BASE 3000

#endif
