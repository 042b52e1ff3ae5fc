// Identifiers of the test kit's probe dialog.
#define IDD_PROBE 200
#define IDC_SLOW 201
#define IDC_FAST 202
#define IDC_NUMBER 203
#define IDC_ASK 204
#define IDC_COUNT 205
#define IDC_LOCKED 206
#define IDC_TICKS 207
#define IDC_ANSWER 208
#define IDC_CLICKS 209
#define IDC_LAMP 210
