#pragma once
#include <cstdint>

#include "generation/pass_table.h"
#include "host/object_model.h"
#include "runtime/value.h"

// Writing a run's tables to its sheets, one range assignment per block.
namespace palvex::generation {

// The block's rows and columns from (row, column), whatever the array's lower bounds.
void WriteBlock(host::Worksheet& sheet, int32_t row, int32_t column, const ValueArray& block);

// The coordinate table as a block of rows 0..n and six columns.
ValueArray CoordinateBlock(const PassTables& tables);

}  // namespace palvex::generation
