#include "generation/roughing_results.h"

#include <algorithm>

#include "charts/series_binding.h"
#include "generation/cell_counts.h"
#include "generation/roughing_sheets.h"
#include "generation/roughing_slots.h"
#include "generation/roughing_state.h"
#include "geometry/gear.h"
#include "geometry/presence_flag.h"
#include "host/application.h"
#include "host/guards.h"
#include "layout/sheet_access.h"

namespace palvex::roughing {
namespace {

// Clears a block from its first row to the fixed last row, or further down when an earlier,
// longer run wrote beyond it: stale points must never survive into a later chart or program.
void ClearBlock(host::Worksheet& sheet, int32_t firstRow, int32_t fixedLastRow, int32_t firstColumn, int32_t columns) {
  const int32_t lastRow = std::max(fixedLastRow, generation::LastUsedRow(sheet, firstColumn, columns));
  sheet.Range(sheet.Cells(firstRow, firstColumn), sheet.Cells(lastRow, firstColumn + columns - 1))->ClearContents();
}

void ClearCoordinateBlock(host::Worksheet& sheet, int16_t coordColumn) {
  ClearBlock(sheet, kCoordinateFirstRow, kCoordinateClearLastRow, coordColumn, 3);
}

void ClearResultBlock(host::Worksheet& sheet, int16_t resultColumn) {
  ClearBlock(sheet, kResultFirstRow, kResultClearLastRow, resultColumn, 6);
}

ValueArray ToValues(const PassTable& table) {
  ValueArray values = ValueArray::TwoD(0, static_cast<int32_t>(table.size()) - 1, 0, 2);
  for (size_t k = 0; k < table.size(); ++k)
    for (int32_t c = 0; c < 3; ++c) values.At(static_cast<int32_t>(k), c) = table[k][static_cast<size_t>(c)];
  return values;
}

int32_t RowCount(const ValueArray& list) { return list.Rank() == 2 ? list.Count(1) : 0; }

// A two-column point list from the first row of a column pair, in one assignment.
void WritePointList(host::Worksheet& sheet, int32_t column, const ValueArray& list) {
  const int32_t rows = RowCount(list);
  if (rows == 0) return;
  sheet.Range(sheet.Cells(kResultFirstRow, column), sheet.Cells(kResultFirstRow + rows - 1, column + 1))
      ->SetValue(Value(list));
}

}  // namespace

void ClearRoughingSlot(int16_t resultColumn, int16_t coordColumn) {
  ClearCoordinateBlock(layout::SheetByTab(layout::SheetId::wsRoughCoordinates), coordColumn);
  ClearResultBlock(layout::SheetByTab(layout::SheetId::wsRoughResult), resultColumn);
}

void WriteRoughingResults(int16_t toolColumn, int16_t resultColumn, int16_t coordColumn) {
  RoughingPathsState& state = RoughingState();
  host::Worksheet& coordinates = layout::SheetByTab(layout::SheetId::wsRoughCoordinates);
  ClearCoordinateBlock(coordinates, coordColumn);
  if (!state.roughPassCoordinates.empty()) {
    const int32_t lastPassRow = kCoordinateFirstRow + static_cast<int32_t>(state.roughPassCoordinates.size()) - 1;
    coordinates.Range(coordinates.Cells(kCoordinateFirstRow, coordColumn), coordinates.Cells(lastPassRow, coordColumn + 2))
        ->SetValue(Value(ToValues(state.roughPassCoordinates)));
  }
  const double tilt = state.toolKind == kToolKindDiskCutter ? RunObject(state.gear).HelixAngle() : 0.0;
  coordinates.Cells(kCoordinateTiltRow, coordColumn)->SetValue(Value(tilt));

  host::Worksheet& results = layout::SheetByTab(layout::SheetId::wsRoughResult);
  ClearResultBlock(results, resultColumn);
  WritePointList(results, resultColumn, state.roughToolOutline);
  WritePointList(results, resultColumn + 2, state.roughTransverseOutline);
  const ValueArray section = state.roughSectionPoints.IsArray() ? state.roughSectionPoints.AsArray() : ValueArray();
  WritePointList(results, resultColumn + layout::kSlotSectionOffset, section);

  const std::optional<RoughSlot> slot = SlotByToolColumn(toolColumn);
  if (!slot) RaiseError(kErrSubscript);
  // The series reach seven rows past the last point.
  const int32_t lastRow = RowCount(section) + 10;
  charts::BindRoughChart(slot->number, resultColumn, lastRow);
  {
    layout::SheetUnprotected zoom(layout::SheetByTab(layout::SheetId::wsZoom));
    charts::BindOverlayChart(charts::kOverlayRough, slot->number, resultColumn, lastRow, charts::kFlankBoth);
  }
  // The next run draws the outline path unless the user asks for the swept section again.
  RoughSheet().Range(kSweepOptionCell)->SetValue(Value(PresenceFlag::kAbsent));
}

}  // namespace palvex::roughing
