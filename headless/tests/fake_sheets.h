/*
 * Implements the host's workbook, sheet, range and chart interfaces over values held in memory. A
 * FakeBook owns its FakeSheets, and a sheet keeps its values in a map by row and column. A
 * FakeRange holds no values, just a reference to its sheet and a rectangle, and looks the cells up
 * when GetValue is called. Ranges can then be set on the series of a FakeChart, which holds its
 * series and two axes itself.
 */
#pragma once
// A few sheets of values, enough for the formula and chart tests until the workbook model is
// in this tree; every member the tests do not use refuses.
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/object_model.h"
#include "runtime/runtime_error.h"

namespace palvex::headless::testing {

class FakeSheet;

// Being [[noreturn]], this call can be the whole body of a member that returns a value, with no
// made-up result.
[[noreturn]] inline void NotInFake() { RaiseError(kErrHost, "not in the fake"); }

// Row and column are the same numbers that Put was given; nothing here shifts them or checks them
// against the grid.
class FakeRange : public host::Range {
 public:
  FakeRange(FakeSheet& sheet, int32_t row, int32_t column, int32_t rows, int32_t columns)
      : sheet_(sheet), row_(row), column_(column), rows_(rows), columns_(columns) {}
  host::Worksheet& Sheet() const override;
  int32_t Row() const override { return row_; }
  int32_t Column() const override { return column_; }
  int32_t RowCount() const override { return rows_; }
  int32_t ColumnCount() const override { return columns_; }
  std::string Address() const override { NotInFake(); }
  Value GetValue() const override;
  void SetValue(const Value&) override { NotInFake(); }
  std::string GetFormula() const override { NotInFake(); }
  void SetFormula(const std::string&) override { NotInFake(); }
  void ClearContents() override { NotInFake(); }
  void Clear() override { NotInFake(); }
  void Merge() override { NotInFake(); }
  void UnMerge() override { NotInFake(); }
  bool MergeCells() const override { NotInFake(); }
  void Select() override { NotInFake(); }
  Value GetFormat(const std::string&) const override { NotInFake(); }
  void SetFormat(const std::string&, const Value&) override { NotInFake(); }
  host::RangePtr Cells(int32_t, int32_t) const override { NotInFake(); }
  host::RangePtr End(host::EndDirection) const override { NotInFake(); }

 private:
  // Not an owning reference: the range must not be used after its sheet is gone.
  FakeSheet& sheet_;
  int32_t row_, column_, rows_, columns_;
};

class FakeSheet : public host::Worksheet {
 public:
  explicit FakeSheet(std::string name) : name_(std::move(name)) {}
  // A second Put to a cell replaces the first, and ranges made earlier see the new value because
  // they keep no copy.
  void Put(int32_t row, int32_t column, Value v) { cells_[{row, column}] = std::move(v); }
  // A cell that was not put reads as a default Value. find is used so that reading adds no entry
  // to the map.
  Value At(int32_t row, int32_t column) const {
    auto it = cells_.find({row, column});
    return it == cells_.end() ? Value() : it->second;
  }

  std::string Name() const override { return name_; }
  std::string CodeName() const override { return name_; }
  int32_t Visible() const override { return host::kSheetVisible; }
  void SetVisible(int32_t) override { NotInFake(); }
  void Protect(const host::ProtectOptions&) override { NotInFake(); }
  void Unprotect() override { NotInFake(); }
  bool ProtectContents() const override { return false; }
  void Select() override { NotInFake(); }
  void Activate() override { NotInFake(); }
  host::RangePtr Range(const std::string&) override { NotInFake(); }
  // Spans from the top left cell of first to the top left cell of last, both included: rows 2 to 5
  // give 5 - 2 + 1 = 4 rows. The corners are not swapped, so last must not lie above or left of
  // first. Just their numbers are read, so the result lies on this sheet even if the corners came
  // from another.
  host::RangePtr Range(const host::RangePtr& first, const host::RangePtr& last) override {
    return std::make_shared<FakeRange>(*this, first->Row(), first->Column(), last->Row() - first->Row() + 1,
                                       last->Column() - first->Column() + 1);
  }
  host::RangePtr Cells(int32_t row, int32_t column) override {
    return std::make_shared<FakeRange>(*this, row, column, 1, 1);
  }
  // The grid size of an .xlsx sheet. It is reported to callers, but Put and At do not enforce it.
  int32_t RowsCount() const override { return 1048576; }
  int32_t ColumnsCount() const override { return 16384; }
  int32_t ChartObjectCount() const override { return 0; }
  host::ChartPtr ChartObject(const std::string&) override { NotInFake(); }
  host::ChartPtr ChartObject(int32_t) override { NotInFake(); }
  int32_t ListObjectCount() const override { return 0; }
  host::ListObjectPtr ListObject(int32_t) override { NotInFake(); }
  host::ListObjectPtr ListObject(const std::string&) override { NotInFake(); }
  void AddHyperlink(const host::RangePtr&, const std::string&, const std::string&) override { NotInFake(); }
  std::shared_ptr<host::SheetButton> Button(const std::string&) override { NotInFake(); }

 private:
  std::string name_;
  std::map<std::pair<int32_t, int32_t>, Value> cells_;
};

// Defined down here because converting a FakeSheet to its base Worksheet needs the complete class.
inline host::Worksheet& FakeRange::Sheet() const { return sheet_; }

inline Value FakeRange::GetValue() const {
  // One cell gives its plain value, not an array of one element.
  if (rows_ == 1 && columns_ == 1) return sheet_.At(row_, column_);
  // The array counts from 1 in both directions whatever the range's position: for a range starting
  // at row 5, element row 3 reads sheet row 5 + 3 - 1 = 7.
  ValueArray block = ValueArray::TwoD(1, rows_, 1, columns_);
  for (int32_t r = 1; r <= rows_; ++r)
    for (int32_t c = 1; c <= columns_; ++c) block.At(r, c) = sheet_.At(row_ + r - 1, column_ + c - 1);
  return Value(std::move(block));
}

class FakeBook : public host::Workbook {
 public:
  // Names are not checked for duplicates; a lookup by name returns the sheet added first.
  FakeSheet& Add(const std::string& name) {
    sheets_.push_back(std::make_unique<FakeSheet>(name));
    return *sheets_.back();
  }
  std::string Name() const override { return "book"; }
  std::string Path() const override { return "."; }
  int32_t SheetCount() const override { return static_cast<int32_t>(sheets_.size()); }
  host::Worksheet& Sheet(int32_t index) override {
    // Indexes count from 1, so 0 and SheetCount() + 1 are both refused.
    if (index < 1 || index > SheetCount()) RaiseError(kErrSubscript);
    return *sheets_[static_cast<size_t>(index - 1)];
  }
  host::Worksheet& Sheet(const std::string& tabName) override {
    for (auto& s : sheets_)
      if (s->Name() == tabName) return *s;
    RaiseError(kErrSubscript);
  }
  host::Worksheet& SheetByCodeName(const std::string& codeName) override { return Sheet(codeName); }

 private:
  // Held by pointer so that growing the vector moves no sheet: references returned by Add and
  // those inside ranges stay valid.
  std::vector<std::unique_ptr<FakeSheet>> sheets_;
};

class FakeSeries : public host::Series {
 public:
  std::string Name() const override { return name_; }
  void SetName(const std::string& name) override { name_ = name; }
  void SetXValues(const host::RangePtr& range) override { x_ = range; }
  void SetValues(const host::RangePtr& range) override { y_ = range; }
  host::RangePtr XValues() const override { return x_; }
  host::RangePtr Values() const override { return y_; }
  bool IsFiltered() const override { return filtered_; }
  void SetIsFiltered(bool filtered) override { filtered_ = filtered; }

 private:
  std::string name_;
  host::RangePtr x_, y_;
  bool filtered_ = false;
};

class FakeAxis : public host::Axis {
 public:
  double MinimumScale() const override { return min_.value_or(0); }
  void SetMinimumScale(double v) override { min_ = v; }
  double MaximumScale() const override { return max_.value_or(0); }
  void SetMaximumScale(double v) override { max_ = v; }
  double MajorUnit() const override { return unit_.value_or(0); }
  void SetMajorUnit(double v) override { unit_ = v; }
  bool MinimumScaleIsAuto() const override { return !min_; }
  bool MaximumScaleIsAuto() const override { return !max_; }
  bool MajorUnitIsAuto() const override { return !unit_; }

 private:
  // An empty optional means the scale is automatic, and no member returns it to that state once
  // set. Reading an automatic scale gives 0, the same as a 0 that was set, so callers must ask the
  // IsAuto members to tell them apart.
  std::optional<double> min_, max_, unit_;
};

class FakeChart : public host::Chart {
 public:
  explicit FakeChart(int32_t seriesCount) {
    for (int32_t i = 0; i < seriesCount; ++i) series_.push_back(std::make_shared<FakeSeries>());
  }
  std::string Name() const override { return "グラフ 1"; }
  int32_t SeriesCount() const override { return static_cast<int32_t>(series_.size()); }
  // Counts from 1 over all series, filtered ones included, so filtering a series does not renumber
  // the others.
  std::shared_ptr<host::Series> FullSeries(int32_t index) override {
    if (index < 1 || index > SeriesCount()) RaiseError(kErrSubscript);
    return series_[static_cast<size_t>(index - 1)];
  }
  // Any type other than kCategoryAxis gives y_. Repeated calls return the same object, so a scale
  // set through one call is seen by the next.
  std::shared_ptr<host::Axis> Axes(int32_t type) override { return type == host::kCategoryAxis ? x_ : y_; }

 private:
  std::vector<std::shared_ptr<FakeSeries>> series_;
  std::shared_ptr<FakeAxis> x_ = std::make_shared<FakeAxis>(), y_ = std::make_shared<FakeAxis>();
};

}  // namespace palvex::headless::testing
