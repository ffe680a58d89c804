#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/value.h"

// The spreadsheet host's object model as the system reaches it: application, workbook,
// worksheets, ranges, charts and tables. Every failing call raises a RuntimeError with the
// host's number (1004 for a refused write, 9 for an unknown sheet or series).
namespace palvex::host {

class Worksheet;
class Range;
class Chart;
class ListObject;
using RangePtr = std::shared_ptr<Range>;
using ChartPtr = std::shared_ptr<Chart>;
using ListObjectPtr = std::shared_ptr<ListObject>;

// Directions of Range.End.
enum class EndDirection : int32_t { Up = -4162, Down = -4121, ToLeft = -4159, ToRight = -4161 };

// Horizontal alignments.
inline constexpr int32_t kAlignLeft = -4131;
inline constexpr int32_t kAlignCenter = -4108;
inline constexpr int32_t kAlignRight = -4152;

// A block of cells of one sheet (one cell is a 1 x 1 block).
class Range : public HostObject {
 public:
  virtual Worksheet& Sheet() const = 0;
  virtual int32_t Row() const = 0;
  virtual int32_t Column() const = 0;
  virtual int32_t RowCount() const = 0;
  virtual int32_t ColumnCount() const = 0;
  virtual std::string Address() const = 0;  // "$A$1" or "$A$1:$B$2"

  // One cell: its value. A block: a 2-D array with lower bounds 1.
  virtual Value GetValue() const = 0;
  // A scalar goes to every cell; a 1-D or 2-D array of any lower bounds fills the block from its
  // top-left cell (Empty clears a cell; cells beyond the array get #N/A, a single column or row
  // repeats). Written text is coerced as typed input. A locked cell of a protected sheet refuses.
  virtual void SetValue(const Value& v) = 0;
  virtual std::string GetFormula() const = 0;
  virtual void SetFormula(const std::string& formula) = 0;
  virtual void ClearContents() = 0;  // values and formulas
  virtual void Clear() = 0;          // also formats
  virtual void Merge() = 0;
  virtual void UnMerge() = 0;
  virtual bool MergeCells() const = 0;
  virtual void Select() = 0;

  // Formats by their host names: "Locked", "HorizontalAlignment", "NumberFormat",
  // "NumberFormatLocal", "ShrinkToFit", "RowHeight", "ColumnWidth", "Interior.Color",
  // "Interior.Pattern", "Interior.PatternColorIndex", "Interior.ThemeColor",
  // "Interior.TintAndShade", "Interior.PatternTintAndShade", "Font.Color",
  // "Borders(5).LineStyle", "Borders(5).ColorIndex", "Borders(5).TintAndShade", "Borders(5).Weight".
  virtual Value GetFormat(const std::string& property) const = 0;
  virtual void SetFormat(const std::string& property, const Value& v) = 0;

  // Cells(row, column) relative to the top-left cell of this range, 1-based.
  virtual RangePtr Cells(int32_t row, int32_t column) const = 0;
  // The edge of the filled region in a direction, as Ctrl+arrow finds it.
  virtual RangePtr End(EndDirection direction) const = 0;
};

struct ProtectOptions {
  bool allowFormattingCells = false;
  bool allowFormattingColumns = false;
  bool allowFormattingRows = false;
  bool allowSorting = false;
  bool allowFiltering = false;
  bool allowUsingPivotTables = false;
};

// The longest text a cell holds, in UTF-16 units; a longer one is refused.
inline constexpr long kCellTextLimit = 32767;

inline constexpr int32_t kSheetVisible = -1;
inline constexpr int32_t kSheetHidden = 0;
inline constexpr int32_t kSheetVeryHidden = 2;

// An embedded command button of a sheet.
class SheetButton : public HostObject {
 public:
  virtual std::string Name() const = 0;
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
};

class Series : public HostObject {
 public:
  virtual std::string Name() const = 0;
  virtual void SetName(const std::string& name) = 0;
  virtual void SetXValues(const RangePtr& range) = 0;
  virtual void SetValues(const RangePtr& range) = 0;
  virtual RangePtr XValues() const = 0;  // nullptr when unbound
  virtual RangePtr Values() const = 0;
  virtual bool IsFiltered() const = 0;
  virtual void SetIsFiltered(bool filtered) = 0;
};

inline constexpr int32_t kCategoryAxis = 1;
inline constexpr int32_t kValueAxis = 2;

class Axis : public HostObject {
 public:
  virtual double MinimumScale() const = 0;
  virtual void SetMinimumScale(double v) = 0;
  virtual double MaximumScale() const = 0;
  virtual void SetMaximumScale(double v) = 0;
  virtual double MajorUnit() const = 0;
  virtual void SetMajorUnit(double v) = 0;
  // True while a scale is the host's automatic one, fitted to the data when the chart is drawn;
  // setting the scale ends it.
  virtual bool MinimumScaleIsAuto() const { return false; }
  virtual bool MaximumScaleIsAuto() const { return false; }
  virtual bool MajorUnitIsAuto() const { return false; }
};

// A chart object of a sheet with its chart.
class Chart : public HostObject {
 public:
  virtual std::string Name() const = 0;
  virtual int32_t SeriesCount() const = 0;
  // FullSeriesCollection(n), counting hidden series; beyond the count: error.
  virtual std::shared_ptr<Series> FullSeries(int32_t index) = 0;
  virtual std::shared_ptr<Axis> Axes(int32_t type) = 0;
};

struct SortField {
  RangePtr key;        // a column of the table
  int32_t order = 1;   // 1 ascending, 2 descending
};

// A table (list object) of a sheet.
class ListObject : public HostObject {
 public:
  virtual std::string Name() const = 0;
  virtual RangePtr HeaderRowRange() const = 0;
  virtual RangePtr DataBodyRange() const = 0;  // nullptr when the table has no data row
  virtual RangePtr WholeRange() const = 0;
  // Resizes the table to a header row and `dataRows` rows below it.
  virtual void ResizeRows(int32_t dataRows) = 0;
  virtual void Sort(const std::vector<SortField>& fields) = 0;
};

class Worksheet : public HostObject {
 public:
  virtual std::string Name() const = 0;
  virtual std::string CodeName() const = 0;
  virtual int32_t Visible() const = 0;
  virtual void SetVisible(int32_t visibility) = 0;
  virtual void Protect(const ProtectOptions& options = {}) = 0;
  virtual void Unprotect() = 0;
  virtual bool ProtectContents() const = 0;
  // Selecting or activating a hidden sheet fails; both fire the sheet's activate event.
  virtual void Select() = 0;
  virtual void Activate() = 0;

  // An address such as "A1", "B7:BA10000", "B1: X100000 ", a structured reference
  // "保管データ[作成日]"; a text that is no address is an error.
  virtual RangePtr Range(const std::string& address) = 0;
  virtual RangePtr Range(const RangePtr& first, const RangePtr& last) = 0;
  virtual RangePtr Cells(int32_t row, int32_t column) = 0;
  virtual int32_t RowsCount() const = 0;     // 1,048,576
  virtual int32_t ColumnsCount() const = 0;  // 16,384

  virtual int32_t ChartObjectCount() const = 0;
  virtual ChartPtr ChartObject(const std::string& name) = 0;
  virtual ChartPtr ChartObject(int32_t index) = 0;
  virtual int32_t ListObjectCount() const = 0;
  virtual ListObjectPtr ListObject(int32_t index) = 0;
  virtual ListObjectPtr ListObject(const std::string& name) = 0;
  // A second link on the same anchor replaces the first.
  virtual void AddHyperlink(const RangePtr& anchor, const std::string& address, const std::string& text) = 0;
  virtual std::shared_ptr<SheetButton> Button(const std::string& name) = 0;
};

class Workbook : public HostObject {
 public:
  virtual std::string Name() const = 0;
  virtual std::string Path() const = 0;  // the folder the workbook lives in
  virtual int32_t SheetCount() const = 0;
  virtual Worksheet& Sheet(int32_t index) = 0;              // 1-based
  virtual Worksheet& Sheet(const std::string& tabName) = 0;  // unknown: error 9
  virtual Worksheet& SheetByCodeName(const std::string& codeName) = 0;
};

}  // namespace palvex::host
