#include "workbook/equivalent_gear_sheet.h"

#include "charts/notice_footer.h"
#include "host/application.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"

namespace palvex::workbook {

void ApplyEquivalentGear() {
  host::Worksheet& sheet = layout::Sheet(layout::SheetId::wsEquivalentGear);
  const double module = vb::CDbl(sheet.Range("C13")->GetValue());
  const double pressureAngle = vb::CDbl(sheet.Range("C12")->GetValue());
  const double helixAngle = vb::CDbl(sheet.Range("C14")->GetValue());
  host::Worksheet& hob = layout::SheetByTab(layout::SheetId::wsHobGeneration);
  hob.Select();
  hob.Range("C6")->SetValue(Value(module));
  hob.Range("C7")->SetValue(Value(pressureAngle));
  hob.Range("C8")->SetValue(Value(helixAngle));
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
