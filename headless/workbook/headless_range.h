/*
 * Defines a lightweight handle that pairs a sheet with a rectangle. Position and size come
 * straight from the rectangle, while contents and formats are fetched from the sheet at each call.
 * The sheet and the rectangle are fixed at construction.
 */
#pragma once
#include "headless/cells/cell_address.h"
#include "headless/cells/sheet_block.h"
#include "host/object_model.h"

namespace palvex::headless {

class HeadlessWorksheet;

// A block of one sheet; every member works on the sheet's storage.
class HeadlessRange : public host::Range, public SheetBlock {
 public:
  // The rectangle is taken unchecked, so whoever builds a range must pass one that lies on the
  // sheet.
  HeadlessRange(HeadlessWorksheet& sheet, const CellRect& rect) : sheet_(sheet), rect_(rect) {}

  host::Worksheet& Sheet() const override;
  int32_t Row() const override { return rect_.row1; }
  int32_t Column() const override { return rect_.column1; }
  int32_t RowCount() const override { return rect_.Rows(); }
  int32_t ColumnCount() const override { return rect_.Columns(); }
  std::string Address() const override { return FormatAddress(rect_); }

  Value GetValue() const override;
  void SetValue(const Value& v) override;
  std::string GetFormula() const override;
  void SetFormula(const std::string& formula) override;
  void ClearContents() override;
  void Clear() override;
  void Merge() override;
  void UnMerge() override;
  bool MergeCells() const override;
  void Select() override;
  Value GetFormat(const std::string& property) const override;
  void SetFormat(const std::string& property, const Value& v) override;
  host::RangePtr Cells(int32_t row, int32_t column) const override;
  host::RangePtr End(host::EndDirection direction) const override;

  // SheetBlock
  std::vector<Value> FilledValues() const override;
  void MakeCurrent() const override;

  // Lets the sheet and its tables compare owners by address and refuse a range of another sheet.
  HeadlessWorksheet& Owner() const { return sheet_; }
  const CellRect& Rect() const { return rect_; }

 private:
  // A plain reference does not keep the sheet alive, so a range must not be used after its sheet
  // is gone.
  HeadlessWorksheet& sheet_;
  CellRect rect_;
};

}  // namespace palvex::headless
