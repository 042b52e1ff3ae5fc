// Identifiers of the Qt driver tests' dialog.
#define IDD_QT_TEST 300
#define IDC_FRAME 301
#define IDC_LEFT_LABEL 302
#define IDC_CENTRE_LABEL 303
#define IDC_RIGHT_LABEL 304
#define IDC_ONE 305
#define IDC_TWO 306
#define IDC_NUMBER 307
#define IDC_ASK 308
#define IDC_BUSY 309
#define IDC_LOCKED 310
// Two handlers write here, OnAsk with "yes" or "no" and OnLocked with "unlocked", so the label
// shows whichever ran last.
#define IDC_ANSWER 311
#define IDC_CYAN_LAMP 312
#define IDC_RED_LAMP 313
#define IDC_STATION_LAMP 314
#define IDC_LOOK_LAMP 315
