// Identifiers of the idle benchmark's dialog.
#define IDD_IDLE 400
#define IDC_IDLE_LAMP 401
#define IDC_IDLE_TICKS 402
