#pragma once
// Allowed: the top of the host includes any of its sub-folders.
#include "headless/xlsx/workbook_save.h"
#include "headless/workbook/headless_worksheet.h"
