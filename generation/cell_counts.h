#pragma once
#include <cstdint>

#include "host/object_model.h"

namespace palvex::generation {

// The host's CountA of one column's rows: the cells that hold anything, an empty text included.
int32_t FilledCells(host::Worksheet& sheet, int32_t column, int32_t firstRow, int32_t lastRow);

// The last row that any of the columns first..first + columns - 1 holds something in, the last
// row of the sheet included; 0 when they are empty.
int32_t LastUsedRow(host::Worksheet& sheet, int32_t firstColumn, int32_t columns);

}  // namespace palvex::generation
