/*
 * Supplies the run-time class data that ties CStatic to CWnd.
 */
#include "platform/static.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
