/*
 * Forwards each operation on a block to the sheet that owns it, passing the block's rectangle
 * along. The range holds no cell data, so two ranges over the same cells see each other's writes.
 * Protection, recalculation and change events are dealt with in the sheet.
 */
#include "headless/workbook/headless_range.h"

#include "headless/workbook/headless_worksheet.h"

namespace palvex::headless {

host::Worksheet& HeadlessRange::Sheet() const { return sheet_; }
Value HeadlessRange::GetValue() const { return sheet_.ReadValue(rect_); }
void HeadlessRange::SetValue(const Value& v) { sheet_.WriteValue(rect_, v); }
std::string HeadlessRange::GetFormula() const { return sheet_.ReadFormula(rect_); }
void HeadlessRange::SetFormula(const std::string& formula) { sheet_.WriteFormula(rect_, formula); }
void HeadlessRange::ClearContents() { sheet_.ClearContents(rect_); }
void HeadlessRange::Clear() { sheet_.ClearAll(rect_); }
void HeadlessRange::Merge() { sheet_.MergeRect(rect_); }
void HeadlessRange::UnMerge() { sheet_.UnMergeRect(rect_); }
bool HeadlessRange::MergeCells() const { return sheet_.IsMerged(rect_); }
void HeadlessRange::Select() { sheet_.SelectRect(rect_); }
Value HeadlessRange::GetFormat(const std::string& property) const { return sheet_.ReadFormat(rect_, property); }
void HeadlessRange::SetFormat(const std::string& property, const Value& v) { sheet_.WriteFormat(rect_, property, v); }

host::RangePtr HeadlessRange::Cells(int32_t row, int32_t column) const {
  // Positions count from the block's top-left cell and may leave the block: from C5, Cells(2, 3)
  // is E6. The sheet refuses a position beyond its own edges.
  return sheet_.Cells(rect_.row1 + row - 1, rect_.column1 + column - 1);
}

std::vector<Value> HeadlessRange::FilledValues() const { return sheet_.ReadFilledValues(rect_); }
void HeadlessRange::MakeCurrent() const { sheet_.PrepareRead(rect_); }

host::RangePtr HeadlessRange::End(host::EndDirection direction) const { return sheet_.EndFrom(rect_, direction); }

}  // namespace palvex::headless
