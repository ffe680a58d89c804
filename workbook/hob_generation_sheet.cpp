#include "workbook/hob_generation_sheet.h"

#include <string>

#include "geometry/presence_flag.h"
#include "host/application.h"
#include "layout/sheet_access.h"
#include "profiles/rack_profile_form.h"
#include "runtime/conversions.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"
#include "runtime/worksheet_functions.h"
#include "workbook/chart_services.h"
#include "workbook/event_switches.h"
#include "workbook/hob_data_sheet.h"
#include "workbook/thickness_block.h"
#include "workbook/thickness_conversion_form.h"

namespace palvex::workbook {
namespace {

using layout::SheetId;

host::Worksheet& HobSheet() { return layout::Sheet(SheetId::wsHobGeneration); }

void ShowAtA1(host::Worksheet& sheet) {
  sheet.SetVisible(host::kSheetVisible);
  sheet.Select();
  sheet.Range("A1")->Select();
}

double Number(host::Worksheet& sheet, const char* cell) { return vb::CDbl(sheet.Range(cell)->GetValue()); }

}  // namespace

void OnHobGenerationChange(const host::RangePtr& target) {
  EventsOffThenOn events;
  host::Worksheet& sheet = HobSheet();
  layout::SheetUnprotected unprotected(sheet);
  if (RangesIntersect(target, sheet.Range(BlockOf(ThicknessBlockId::HobGeneration).kindCell)))
    RelabelThicknessRows(ThicknessBlockId::HobGeneration);
}

void ShowEquivalentGearSheet() { ShowAtA1(layout::Sheet(SheetId::wsEquivalentGear)); }

void OpenHobDataSheet() {
  host::Worksheet& hob = HobSheet();
  host::Worksheet& data = layout::Sheet(SheetId::wsHobData);
  for (size_t i = 0; i < std::size(kHobRackCells); ++i)
    data.Range(kHobDataCells[i])->SetValue(hob.Range(kHobRackCells[i])->GetValue());
  ShowAtA1(data);
}

void RereadGearInputs() { ReloadGearInputs(); }

void ZoomGenerationChart() { ShowChartZoom(Value(int16_t{1})); }

ToothSpaceWindow HobSheetToothSpaceWindow(int32_t z, double tipDiameter, double rootDiameter) {
  const double halfDepth = vb::Int(vb::Div(vb::Sub(tipDiameter, rootDiameter), 2));
  const int16_t h1 = vb::CInt(vb::Add(vb::Div(halfDepth, 2), 2));
  const double pitchAtTip = vb::Mul(vb::Div(tipDiameter, 2), vb::Tan(vb::Div(kPi15, z)));
  const int16_t h2 = vb::CInt(vb::Add(ChartWindowWhole(pitchAtTip), 1));
  const int16_t h = h1 < h2 ? h2 : h1;
  int32_t lower = vb::CLng(vb::Sub(vb::Int(vb::Div(rootDiameter, 2)), 1));
  int32_t upper = vb::CLng(vb::Add(lower, vb::Mul(2, h)));
  const double d = vb::Sub(upper, vb::Add(vb::Int(vb::Div(tipDiameter, 2)), 1));
  if (d > 3) {
    lower = vb::CLng(vb::Sub(lower, ChartWindowWhole(vb::Div(d, 3))));
    upper = vb::CLng(vb::Add(lower, vb::Mul(2, h)));
  }
  return {lower, upper, h};
}

void FitGenerationChartLocal() {
  host::Worksheet& hob = HobSheet();
  const int32_t z = vb::CLng(hob.Range("C5")->GetValue());
  const ToothSpaceWindow w = HobSheetToothSpaceWindow(z, Number(hob, "C13"), Number(hob, "S11"));
  SetChartAxes(1, w.lower, w.upper, -w.half, w.half);
}

void AdoptSuggestedHob() {
  host::Worksheet& hob = HobSheet();
  const double addendum = Number(hob, "F19");
  const double thickness = Number(hob, "F20");
  const double wholeDepth = Number(hob, "F21");
  const double proposedRadius = Number(hob, "F22");
  const double mn = Number(hob, "C6");
  const double largest = vb::Mul(0.3, mn);
  const double tipRadius = proposedRadius > largest ? largest : proposedRadius;
  hob.Range("C19")->SetValue(Value(addendum));
  hob.Range("C20")->SetValue(Value(thickness));
  hob.Range("C21")->SetValue(Value(wholeDepth));
  hob.Range("C22")->SetValue(Value(vb::WorksheetFunction::RoundDown(tipRadius, 4)));
  hob.Range("C23")->SetValue(Value(PresenceFlag::kAbsent));
  hob.Range("C26")->SetValue(Value(PresenceFlag::kAbsent));
  hob.Range("A1")->Select();
}

void ChooseRackProfile() {
  host::Worksheet& active = host::App().ActiveSheet();
  const double mn = Number(active, "C6");
  const double alpha = Number(active, "C7");
  RackProfileForm::OpenRackProfileForm(mn, alpha);
}

void ShowThicknessConversionForm() { host::App().UserForms().Get(kThicknessConversionForm).Show(); }

void OpenThicknessConversionSheet() {
  const std::string kind = vb::CStr(HobSheet().Range("C9")->GetValue());
  host::Worksheet& conversion = layout::Sheet(SheetId::wsThicknessConversion);
  conversion.SetVisible(host::kSheetVisible);
  conversion.Select();
  conversion.Range("F20")->SetValue(Value(kind));
  conversion.Range("A1")->Select();
}

void UnprotectChartData() { layout::Sheet(SheetId::wsChartData).Unprotect(); }

}  // namespace palvex::workbook
