#pragma once
#include <cstdint>

#include "host/object_model.h"

namespace palvex::generation {

// The host's CountA of one column's rows: the cells that hold anything, an empty text included.
int32_t FilledCells(host::Worksheet& sheet, int32_t column, int32_t firstRow, int32_t lastRow);

}  // namespace palvex::generation
