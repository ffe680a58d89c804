#include "generation/cell_counts.h"

#include "runtime/worksheet_functions.h"

namespace palvex::generation {

int32_t FilledCells(host::Worksheet& sheet, int32_t column, int32_t firstRow, int32_t lastRow) {
  const Value block = sheet.Range(sheet.Cells(firstRow, column), sheet.Cells(lastRow, column))->GetValue();
  return static_cast<int32_t>(vb::WorksheetFunction::CountA({block}));
}

}  // namespace palvex::generation
