#pragma once
// Planted: a chart header that reaches up into the generating-pass calculation.
#include "generation/generation_sheets.h"
