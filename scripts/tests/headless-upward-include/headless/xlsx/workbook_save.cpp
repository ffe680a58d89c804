// Allowed: the sheets below the file.
#include "headless/workbook/headless_worksheet.h"
// Planted: the file reaches up into the application at the top of the host.
#include "headless/headless_application.h"
