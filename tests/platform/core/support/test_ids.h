/* Templates and control ids of the window tests' dialogs (read by the resource compiler too). */
#ifndef WINDOWS_TEST_IDS_H
#define WINDOWS_TEST_IDS_H

/* These stay preprocessor macros because a resource compiler cannot read C++ constants or enums. */
#define IDD_FORM 100
#define IDD_PLAIN 101
#define IDD_GAUGES 102
#define IDD_UNREGISTERED_CLASS 103
#define IDD_UNKNOWN_WINDOW_CLASS 104
#define IDD_MALFORMED 105
#define IDD_BAD_INIT 106
#define IDD_KEYS 107
#define IDD_UNITS 108
#define IDD_MISSING 999

#define IDC_LABEL 200
/* The button ids are not contiguous: 204 is a label, so a loop from IDC_A to IDC_E would hit it. */
#define IDC_A 201
#define IDC_B 202
#define IDC_C 203
#define IDC_OTHER_LABEL 204
#define IDC_D 205
#define IDC_E 206
#define IDC_NUMBER 210
#define IDC_NAME 211
#define IDC_ASK 220
#define IDC_GO 221
#define IDC_GAUGE 230
#define IDC_PLAIN_GAUGE 231
#define IDC_BOLD 240
#define IDC_SMALL 241

/* RegisterTestGauge lowers a copy of this. */
#define GAUGE_CLASS "{ABCDEF01-2222-3333-4444-555555555555}"
#define UNREGISTERED_CLASS "{99999999-8888-7777-6666-555555555555}"

#endif
