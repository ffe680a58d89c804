// Allowed: tests drive the library through the headless host.
#include "headless/test_host.h"
#include "workbook/library_exports.h"
