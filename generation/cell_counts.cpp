/*
 * Finds how many cells of a column stretch are filled and how far down a group of columns reaches,
 * working from the cell values alone.
 */
#include "generation/cell_counts.h"

#include <algorithm>

#include "runtime/worksheet_functions.h"

namespace palvex::generation {

int32_t FilledCells(host::Worksheet& sheet, int32_t column, int32_t firstRow, int32_t lastRow) {
  const Value block = sheet.Range(sheet.Cells(firstRow, column), sheet.Cells(lastRow, column))->GetValue();
  return static_cast<int32_t>(vb::WorksheetFunction::CountA({block}));
}

int32_t LastUsedRow(host::Worksheet& sheet, int32_t firstColumn, int32_t columns) {
  int32_t last = 0;
  for (int32_t c = firstColumn; c < firstColumn + columns; ++c) {
    // Going up from a filled bottom cell would skip it.
    host::RangePtr bottom = sheet.Cells(sheet.RowsCount(), c);
    host::RangePtr end = bottom->GetValue().IsEmpty() ? bottom->End(host::EndDirection::Up) : bottom;
    // In an empty column End(Up) stops at row 1, itself empty; without this test the result would
    // be 1 instead of 0.
    if (!end->GetValue().IsEmpty()) last = std::max(last, end->Row());
  }
  return last;
}

}  // namespace palvex::generation
