#include "workbook/adjustment_sheet.h"

#include "host/application.h"
#include "layout/adjustment_cells.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "workbook/event_switches.h"
#include "workbook/thickness_block.h"

namespace palvex::workbook {
namespace {

using layout::SheetId;
constexpr const char* kAlphaShiftCell = "O20";
constexpr const char* kAlphaShiftFormula = "=checkAlphaShift(F4)";

}  // namespace

void OnAdjustmentChange(const host::RangePtr& target) {
  EventsOffThenOn events;
  // The sheet itself, not whichever is active: a write from code can change it from elsewhere.
  host::Worksheet& sheet = layout::Sheet(SheetId::wsAdjustment);
  sheet.Unprotect();
  if (RangesIntersect(target, sheet.Range(BlockOf(ThicknessBlockId::Adjustment).kindCell)))
    RelabelThicknessRows(ThicknessBlockId::Adjustment);
}

void RestoreAlphaShiftFormula() {
  layout::SheetUnprotected active(host::App().ActiveSheet());
  layout::Sheet(SheetId::wsAdjustment).Range(kAlphaShiftCell)->SetFormula(kAlphaShiftFormula);
}

void CopyThicknessFromHobSheet() {
  host::Worksheet& hob = layout::Sheet(SheetId::wsHobGeneration);
  host::Worksheet& sheet = layout::Sheet(SheetId::wsAdjustment);
  namespace cells = layout::HobGenerationCells;
  namespace adjustment = layout::AdjustmentCells;
  sheet.Range(adjustment::kThicknessKind)->SetValue(hob.Range(cells::kThicknessKind)->GetValue());
  sheet.Range(adjustment::kCurrentThickness)->SetValue(hob.Range(cells::kThicknessAtCutting)->GetValue());
  sheet.Range(adjustment::kTargetThickness)->SetValue(hob.Range(cells::kThicknessAtCutting)->GetValue());
  sheet.Range(adjustment::kMeasureParameter)->SetValue(hob.Range(cells::kMeasureParameter)->GetValue());
}

void ShowDeviationSheet() {
  host::Worksheet& deviation = layout::SheetByTab(SheetId::wsDeviationCalc);
  deviation.SetVisible(host::kSheetVisible);
  deviation.Select();
}

}  // namespace palvex::workbook
