// Planted: the formulas reach up into the sheets.
#include "headless/workbook/headless_worksheet.h"
