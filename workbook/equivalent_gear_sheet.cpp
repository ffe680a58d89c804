#include "workbook/equivalent_gear_sheet.h"

#include "charts/notice_footer.h"
#include "host/application.h"
#include "layout/cell_reads.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"

namespace palvex::workbook {

void ApplyEquivalentGear() {
  host::Worksheet& sheet = layout::Sheet(layout::SheetId::wsEquivalentGear);
  const double module = layout::NumberInCell(sheet, "C13");
  const double pressureAngle = layout::NumberInCell(sheet, "C12");
  const double helixAngle = layout::NumberInCell(sheet, "C14");
  host::Worksheet& hob = layout::SheetByTab(layout::SheetId::wsHobGeneration);
  hob.Select();
  hob.Range(layout::HobGenerationCells::kNormalModule)->SetValue(Value(module));
  hob.Range(layout::HobGenerationCells::kNormalPressureAngle)->SetValue(Value(pressureAngle));
  hob.Range(layout::HobGenerationCells::kHelixAngle)->SetValue(Value(helixAngle));
  sheet.SetVisible(host::kSheetHidden);
  hob.Range("A1")->Select();
}

void LeaveEquivalentGearSheet() {
  charts::StampEquivalentGearFooter();
  host::Worksheet& hob = layout::SheetByTab(layout::SheetId::wsHobGeneration);
  hob.Select();
  layout::Sheet(layout::SheetId::wsEquivalentGear).SetVisible(host::kSheetHidden);
  hob.Range("A1")->Select();
}

}  // namespace palvex::workbook
