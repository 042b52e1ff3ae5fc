/* Identifiers of the documentation's example dialog (read by the resource compiler too). */
#ifndef DOCS_START_IDS_H
#define DOCS_START_IDS_H

#define IDD_START 300
#define IDC_COUNT 301
#define IDC_START 302
#define IDC_RESULT 303
#define IDC_TICKS 304
#define IDC_LAMP 305

#endif
