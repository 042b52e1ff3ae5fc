// Identifiers of the panel tests' dialogs.
#define IDD_PANELS 100
#define IDD_BAD_PANEL 101
#define IDC_STATION_PANEL 10
#define IDC_PLAIN_PANEL 11
