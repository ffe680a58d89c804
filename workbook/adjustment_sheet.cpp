#include "workbook/adjustment_sheet.h"

#include "host/application.h"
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
  const ThicknessBlock& block = BlockOf(ThicknessBlockId::Adjustment);
  sheet.Range(block.kindCell)->SetValue(hob.Range(cells::kThicknessKind)->GetValue());
  sheet.Range("C12")->SetValue(hob.Range(cells::kThicknessAtCutting)->GetValue());
  sheet.Range("C13")->SetValue(hob.Range(cells::kThicknessAtCutting)->GetValue());
  sheet.Range(block.parameterCell)->SetValue(hob.Range(cells::kMeasureParameter)->GetValue());
}

void ShowDeviationSheet() {
  host::Worksheet& deviation = layout::SheetByTab(SheetId::wsDeviationCalc);
  deviation.SetVisible(host::kSheetVisible);
  deviation.Select();
}

}  // namespace palvex::workbook
