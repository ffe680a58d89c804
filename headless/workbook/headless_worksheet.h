#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "headless/cells/cell_address.h"
#include "headless/cells/cell_store.h"
#include "headless/cells/format_layers.h"
#include "headless/cells/formula_sheet.h"
#include "headless/charts/chart_sheet.h"
#include "headless/charts/headless_chart.h"
#include "headless/workbook/headless_button.h"
#include "headless/workbook/headless_list_object.h"
#include "host/object_model.h"

namespace palvex::headless {

class HeadlessWorkbook;
class WorkbookEvents;
class HeadlessRange;

struct Hyperlink {
  CellRect anchor;
  std::string address;
  std::string text;
};

// One sheet: cells, formats, merges, protection, visibility, charts, tables, buttons and the
// entries its change and activate events call.
class HeadlessWorksheet : public host::Worksheet, public FormulaSheet, public ChartSheet {
 public:
  HeadlessWorksheet(HeadlessWorkbook& workbook, std::string name, std::string codeName);

  // host::Worksheet
  std::string Name() const override { return name_; }
  const std::string& NameRef() const { return name_; }
  std::string CodeName() const override { return codeName_; }
  int32_t Visible() const override { return visible_; }
  void SetVisible(int32_t visibility) override;
  void Protect(const host::ProtectOptions& options = {}) override;
  void Unprotect() override;
  bool ProtectContents() const override { return protected_; }
  void Select() override;
  void Activate() override;
  host::RangePtr Range(const std::string& address) override;
  host::RangePtr Range(const host::RangePtr& first, const host::RangePtr& last) override;
  host::RangePtr Cells(int32_t row, int32_t column) override;
  int32_t RowsCount() const override { return kSheetRows; }
  int32_t ColumnsCount() const override { return kSheetColumns; }
  int32_t ChartObjectCount() const override { return static_cast<int32_t>(charts_.size()); }
  host::ChartPtr ChartObject(const std::string& name) override;
  host::ChartPtr ChartObject(int32_t index) override;
  int32_t ListObjectCount() const override { return static_cast<int32_t>(tables_.size()); }
  host::ListObjectPtr ListObject(int32_t index) override;
  host::ListObjectPtr ListObject(const std::string& name) override;
  void AddHyperlink(const host::RangePtr& anchor, const std::string& address, const std::string& text) override;
  std::shared_ptr<host::SheetButton> Button(const std::string& name) override;

  // The work behind the ranges of this sheet.
  std::shared_ptr<HeadlessRange> RangeOf(const CellRect& rect);
  Value ReadValue(const CellRect& rect);
  // The values of the filled cells of a block, column by column: what an aggregate reads, at the
  // cost of what is filled there, not of the block's size.
  std::vector<Value> ReadFilledValues(const CellRect& rect);
  // Makes the block's formulas current before a reader outside the host's sight reads it.
  void PrepareRead(const CellRect& rect);
  void WriteValue(const CellRect& rect, const Value& v);
  std::string ReadFormula(const CellRect& rect);
  void WriteFormula(const CellRect& rect, const std::string& formula);
  void ClearContents(const CellRect& rect);
  void ClearAll(const CellRect& rect);
  void MergeRect(const CellRect& rect);
  void UnMergeRect(const CellRect& rect);
  bool IsMerged(const CellRect& rect) const;
  void SelectRect(const CellRect& rect);
  Value ReadFormat(const CellRect& rect, const std::string& property) const;
  void WriteFormat(const CellRect& rect, const std::string& property, const Value& v);
  host::RangePtr EndFrom(const CellRect& rect, host::EndDirection direction);

  // Refusals of a protected sheet (error 1004): contents of locked cells, formats and merges of
  // any cell, drawings.
  void CheckContentsWritable(const CellRect& rect, const char* what) const;
  void CheckFormatsWritable(const CellRect& rect) const;
  void CheckMergeAllowed(const CellRect& rect) const;
  void CheckDrawingsWritable() const override;
  bool AnyLocked(const CellRect& rect) const;

  // FormulaSheet: the application computes it.
  void ComputeFormula(int32_t row, int32_t column) override;
  // A value the recalculation computed for a formula cell: no protection, no event.
  void StoreComputed(int32_t row, int32_t column, const Value& v);
  // Replaces the contents of a block without checks or events (sorting, loading).
  void PutCell(int32_t row, int32_t column, Cell cell);

  // Template and driver access.
  void AddAlias(const std::string& codeName) { aliases_.push_back(codeName); }
  bool AnswersToCodeName(const std::string& codeName) const;
  void SetVisibleRaw(int32_t visibility) { visible_ = visibility; }
  std::shared_ptr<HeadlessChart> AddChart(const std::string& name, int32_t seriesCount);
  std::shared_ptr<HeadlessListObject> AddTable(const std::string& name, const CellRect& header, int32_t dataRows);
  std::shared_ptr<HeadlessButton> AddButton(const std::string& name, const std::string& caption,
                                            const std::string& entry, bool visible);
  void SetChangeEntry(const std::string& entry) { changeEntry_ = entry; }
  void SetActivateEntry(const std::string& entry) { activateEntry_ = entry; }
  const std::string& ChangeEntry() const { return changeEntry_; }
  const std::string& ActivateEntry() const { return activateEntry_; }

  HeadlessWorkbook& Book() const { return workbook_; }
  WorkbookEvents& Events() const;
  const CellStore& Store() const { return cells_; }
  const FormatLayers& Formats() const { return formats_; }
  const std::vector<CellRect>& Merges() const { return merges_; }
  const std::vector<Hyperlink>& Hyperlinks() const { return hyperlinks_; }
  const std::vector<std::shared_ptr<HeadlessChart>>& Charts() const { return charts_; }
  const std::vector<std::shared_ptr<HeadlessListObject>>& Tables() const { return tables_; }
  const std::vector<std::shared_ptr<HeadlessButton>>& Buttons() const { return buttons_; }
  const host::ProtectOptions& ProtectionOptions() const { return options_; }
  const CellRect& ActiveCellRect() const { return activeCell_; }
  const CellRect& SelectionRect() const { return selection_; }
  void SetActiveCellRect(const CellRect& cell) { activeCell_ = cell; }
  // Parses an address or a structured reference of a table; nullopt when it is neither.
  std::optional<CellRect> Resolve(const std::string& address) const;

 private:
  void StoreValue(int32_t row, int32_t column, Value v);
  // A formula already checked.
  void StoreFormula(int32_t row, int32_t column, const std::string& formula);
  void DropCells(const CellRect& rect);
  void ContentChanged(const CellRect& rect);
  bool Filled(int32_t row, int32_t column) const { return cells_.Find(row, column) != nullptr; }

  HeadlessWorkbook& workbook_;
  std::string name_, codeName_;
  std::vector<std::string> aliases_;
  int32_t visible_ = host::kSheetVisible;
  bool protected_ = false;
  host::ProtectOptions options_;
  CellStore cells_;
  FormatLayers formats_;
  std::vector<CellRect> merges_;
  std::vector<Hyperlink> hyperlinks_;
  std::vector<std::shared_ptr<HeadlessChart>> charts_;
  std::vector<std::shared_ptr<HeadlessListObject>> tables_;
  std::vector<std::shared_ptr<HeadlessButton>> buttons_;
  std::string changeEntry_, activateEntry_;
  CellRect activeCell_{1, 1, 1, 1}, selection_{1, 1, 1, 1};
};

}  // namespace palvex::headless
