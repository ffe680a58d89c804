#pragma once
// Allowed: a header beside this one.
#include "chart_data.h"
// Planted: a chart header that climbs into the generating-pass calculation.
#include "../generation/generation_sheets.h"
