#include "generation/cell_counts.h"

namespace palvex::generation {

int32_t FilledCells(host::Worksheet& sheet, int32_t column, int32_t firstRow, int32_t lastRow) {
  const Value block = sheet.Range(sheet.Cells(firstRow, column), sheet.Cells(lastRow, column))->GetValue();
  if (!block.IsArray()) return block.IsEmpty() ? 0 : 1;
  int32_t filled = 0;
  for (const Value& v : block.AsArray().Items())
    if (!v.IsEmpty()) ++filled;
  return filled;
}

}  // namespace palvex::generation
