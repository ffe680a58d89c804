#include "jobstore/job_columns.h"

#include <initializer_list>

#include "layout/adjustment_cells.h"
#include "layout/cell_position.h"
#include "runtime/runtime_error.h"

namespace palvex::jobstore {
namespace {

using layout::SheetId;

constexpr int32_t kC = 3;

struct RowSpan {
  int32_t first, last;
};

void AddRows(std::vector<JobCell>& cells, int32_t column, int32_t first, int32_t last) {
  for (int32_t row = first; row <= last; ++row) cells.push_back({row, column});
}

// A list of one column's cells, span after span.
JobListColumn ColumnOfRows(const char* name, SheetId sheet, int32_t column, std::initializer_list<RowSpan> spans) {
  JobListColumn list{name, sheet, false, {}};
  for (const RowSpan& span : spans) AddRows(list.cells, column, span.first, span.last);
  return list;
}

// A list of catalogued cells, in item order.
JobListColumn ColumnOfCells(const char* name, SheetId sheet, std::initializer_list<const char*> addresses) {
  JobListColumn list{name, sheet, false, {}};
  for (const char* address : addresses) {
    const layout::CellPosition at = layout::PositionOf(address);
    list.cells.push_back({at.row, at.column});
  }
  return list;
}

JobListColumn HobGeneration() {
  namespace hob = layout::HobGenerationCells;
  return ColumnOfCells("HobGeneration", SheetId::wsHobGeneration,
                       {hob::kThicknessKind, hob::kThicknessAtCutting, hob::kFinishedThickness, hob::kMeasureParameter,
                        hob::kTipDiameter, hob::kRootDiameter, hob::kHobStarts, hob::kHobFlutes, hob::kHobAddendum,
                        hob::kHobToothThickness, hob::kHobWholeDepth, hob::kHobTipRadius, hob::kHobTipChamfer,
                        hob::kHobChamferDepth, hob::kHobChamferAngle, hob::kHobProtuberance,
                        hob::kHobProtuberanceAmount, hob::kHobProtuberanceAngle, hob::kHobProtuberanceDepth,
                        hob::kOptionalCircleDiameter1, hob::kOptionalCircleDiameter2});
}

JobListColumn RoughTools(int slot) {
  JobListColumn list = ColumnOfRows(nullptr, SheetId::wsRoughGeneration, RoughSlotColumn(slot),
                                    {{kRoughToolFirstRow, kRoughToolLastRow}});
  if (slot == 1) AddRows(list.cells, kRootPassColumn, kRootPassFirstRow, kRootPassFirstRow + kRootPassItems - 1);
  return list;
}

JobListColumn RoughOffsets(int slot) {
  JobListColumn list{nullptr, SheetId::wsRoughGeneration, true, {}};
  for (int k = 1; k <= kOffsetPairs; ++k) {
    list.cells.push_back({kOffsetFirstRow - 1 + k, RoughSlotColumn(slot)});
    list.cells.push_back({kOffsetFirstRow - 1 + k, RoughSlotColumn(slot) + 1});
  }
  return list;
}

// The rows of a tool column of the end-mill or disk-cutter sheet, the dimensions last.
namespace row = layout::ToolRow;
constexpr RowSpan kToolRowsBeforeDimensions[] = {{row::kFirstRecordRow, row::kLastRecordRow},
                                                 {row::kProfileShift, row::kFlankAllowance},
                                                 {row::kStarts, row::kFlutes},
                                                 {row::kManualCountsFlag, row::kCorrectionDirection}};

constexpr int ItemsBeforeDimensions() {
  int items = 0;
  for (const RowSpan& span : kToolRowsBeforeDimensions) items += span.last - span.first + 1;
  return items;
}
static_assert(ItemsBeforeDimensions() == kToolItemsBeforeDimensions);

JobListColumn ToolColumn(const char* name, SheetId sheet, int tool, int dimensionRows) {
  const RowSpan* spans = kToolRowsBeforeDimensions;
  return ColumnOfRows(name, sheet, layout::kFirstToolColumn + tool - 1,
                      {spans[0], spans[1], spans[2], spans[3],
                       {kToolDimensionFirstRow, kToolDimensionFirstRow + dimensionRows - 1}});
}

JobListColumn Semitop() {
  namespace semitop = layout::SemitopRow;
  // Row 17, between the stock and the chamfer, is saved but not restored (kSemitopItemNotRestored).
  return ColumnOfRows("semitop", SheetId::wsSemitopGeneration, layout::kSemitopToolColumn,
                      {{semitop::kKind, semitop::kFeed},
                       {semitop::kProfileShift, semitop::kFlankStock},
                       {17, semitop::kUseLength},
                       {semitop::kShankDepth, semitop::kShankDiameter}});
}

JobListColumn MakeProgram() {
  namespace adjustment = layout::AdjustmentCells;
  const auto row = [](const char* address) { return layout::PositionOf(address).row; };
  // From the gear hand to the Z positions, the thickness block, then C17..C20 and C25..C26.
  JobListColumn list = ColumnOfRows("makeProgram", SheetId::wsAdjustment, kC,
                                    {{row(adjustment::kGearHand), row(adjustment::kZPositionMinus)},
                                     {row(adjustment::kThicknessKind), row(adjustment::kMeasureParameter)},
                                     {17, 20},
                                     {25, 26}});
  list.cells.push_back({4, 6});  // F4
  return list;
}

JobListColumn ProgramInfo() {
  namespace db = layout::DbSettingsCells;
  return ColumnOfCells("programInfo", SheetId::wsDbSettings,
                       {db::kProgramNumber, db::kProgramComment, db::kIntegratedOutput, db::kRememberProcessRows});
}

JobListColumn ProcessColumn(const char* name, int index) {
  JobListColumn list{name, SheetId::wsDbSettings, true, {}};
  AddRows(list.cells, kProcessFirstColumn + index, kProcessFirstRow, kProcessFirstRow + kProcessRows - 1);
  return list;
}

std::vector<JobListColumn> BuildColumns() {
  static const char* const kRoughNames[] = {"rough1", "rough2", "rough3", "rough4", "rough5", "rough6"};
  static const char* const kOffsetNames[] = {"rough1P", "rough2P", "rough3P", "rough4P", "rough5P", "rough6P"};
  static const char* const kEndMillNames[] = {"endmil1", "endmil2", "endmil3"};
  static const char* const kCutterNames[] = {"disk1", "disk2", "disk3"};
  static const char* const kProcessNames[] = {"process", "tool", "toolN", "offsetN", "rotation", "feed"};
  std::vector<JobListColumn> columns{HobGeneration()};
  for (int slot = 1; slot <= kRoughSlots; ++slot) {
    columns.push_back(RoughTools(slot));
    columns.back().name = kRoughNames[slot - 1];
  }
  for (int slot = 1; slot <= kRoughSlots; ++slot) {
    columns.push_back(RoughOffsets(slot));
    columns.back().name = kOffsetNames[slot - 1];
  }
  for (int tool = 1; tool <= kToolColumns; ++tool)
    columns.push_back(ToolColumn(kEndMillNames[tool - 1], SheetId::wsEndmilGeneration, tool, kEndMillDimensionRows));
  for (int tool = 1; tool <= kToolColumns; ++tool)
    columns.push_back(ToolColumn(kCutterNames[tool - 1], SheetId::wsCutterGeneration, tool, kCutterDimensionRows));
  columns.push_back(Semitop());
  columns.push_back(MakeProgram());
  columns.push_back(ProgramInfo());
  for (int i = 0; i < kProcessColumns; ++i) columns.push_back(ProcessColumn(kProcessNames[i], i));
  return columns;
}

}  // namespace

const std::vector<JobListColumn>& JobListColumns() {
  static const std::vector<JobListColumn> columns = BuildColumns();
  return columns;
}

const JobListColumn& JobListColumnNamed(const std::string& name) {
  for (const auto& column : JobListColumns())
    if (name == column.name) return column;
  RaiseError(kErrSubscript, "ALL_DATA has no list column " + name + ".");
}

std::string AddressOf(const JobCell& cell) {
  std::string letters;
  for (int32_t c = cell.column; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letters + std::to_string(cell.row);
}

}  // namespace palvex::jobstore
