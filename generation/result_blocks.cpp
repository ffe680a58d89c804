/*
 * Shapes a run's tables into two-dimensional arrays and puts each on its sheet in a single
 * assignment sized from the array itself.
 */
#include "generation/result_blocks.h"

namespace palvex::generation {

void WriteBlock(host::Worksheet& sheet, int32_t row, int32_t column, const ValueArray& block) {
  const int32_t rows = block.Count(1), columns = block.Count(2);
  // Both corners belong to the range, hence the -1: a 3 by 2 block at (4, 10) fills rows 4 to 6,
  // columns 10 to 11.
  sheet.Range(sheet.Cells(row, column), sheet.Cells(row + rows - 1, column + columns - 1))->SetValue(Value(block));
}

ValueArray CoordinateBlock(const PassTables& tables) {
  const int32_t n = static_cast<int32_t>(tables.coordinates.size()) - 1;
  ValueArray block = ValueArray::TwoD(0, n, 0, 5);
  for (int32_t i = 0; i <= n; ++i)
    for (int32_t c = 0; c < 6; ++c) block.At(i, c) = tables.coordinates[static_cast<size_t>(i)][static_cast<size_t>(c)];
  return block;
}

}  // namespace palvex::generation
