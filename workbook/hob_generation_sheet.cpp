/*
 * Serves the hob generation sheet: it relabels the thickness rows after a change, passes the rack
 * to the hob data sheet, takes over a suggested hob and opens the related sheets and forms. The
 * cells of the sheet are the shared state, since each command reads them afresh and nothing is
 * kept here between calls.
 */
#include "workbook/hob_generation_sheet.h"

#include <string>

#include "charts/axis_windows.h"
#include "charts/chart_axes.h"
#include "charts/chart_zoom_form.h"
#include "charts/hob_generation_chart.h"
#include "geometry/presence_flag.h"
#include "host/application.h"
#include "layout/cell_reads.h"
#include "layout/form_controls.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "profiles/rack_profile_form.h"
#include "runtime/conversions.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"
#include "runtime/worksheet_functions.h"
#include "workbook/event_switches.h"
#include "workbook/hob_data_sheet.h"
#include "workbook/thickness_block.h"
#include "workbook/thickness_conversion_form.h"
#include "workbook/thickness_conversion_sheet.h"

namespace palvex::workbook {
namespace {

using layout::SheetId;

host::Worksheet& HobSheet() { return layout::Sheet(SheetId::wsHobGeneration); }

// The sheet is made visible first because Excel cannot select a hidden one.
void ShowAtA1(host::Worksheet& sheet) {
  sheet.SetVisible(host::kSheetVisible);
  sheet.Select();
  sheet.Range("A1")->Select();
}

using layout::NumberInCell;
namespace cells = layout::HobGenerationCells;

}  // namespace

void OnHobGenerationChange(const host::RangePtr& target) {
  // The guards end in reverse order, so the sheet is protected again before the event guard is
  // released. Events are off because the relabelling writes to this same sheet and would call the
  // handler again.
  EventsOffThenOn events;
  host::Worksheet& sheet = HobSheet();
  layout::SheetUnprotected unprotected(sheet);
  if (RangesIntersect(target, sheet.Range(BlockOf(ThicknessBlockId::HobGeneration).kindCell)))
    RelabelThicknessRows(ThicknessBlockId::HobGeneration);
}

void ShowEquivalentGearSheet() { ShowAtA1(layout::Sheet(SheetId::wsEquivalentGear)); }

// Overwrites whatever rack the hob data sheet held. The two cell lists are paired by index, so
// they must keep the same length and order.
void OpenHobDataSheet() {
  host::Worksheet& hob = HobSheet();
  host::Worksheet& data = layout::Sheet(SheetId::wsHobData);
  for (size_t i = 0; i < std::size(layout::kHobSheetRackCells); ++i)
    data.Range(kHobDataCells[i])->SetValue(hob.Range(layout::kHobSheetRackCells[i])->GetValue());
  ShowAtA1(data);
}

void RereadGearInputs() { charts::ReloadGearInputs(); }

void ZoomGenerationChart() { charts::ShowChartZoom(Value(int16_t{1})); }

void FitGenerationChartLocal() {
  host::Worksheet& hob = HobSheet();
  // CLng rounds to the nearest whole number, a half going to the even one: 20.5 teeth count as 20.
  const int32_t z = vb::CLng(hob.Range(cells::kTeethCount)->GetValue());
  // The same window of one tooth space as the generation charts.
  charts::SetChartAxes(1, charts::GenerationChartWindow(z, NumberInCell(hob, cells::kTipDiameter),
                                                        NumberInCell(hob, cells::kGeneratedRootDiameter)));
}

void AdoptSuggestedHob() {
  host::Worksheet& hob = HobSheet();
  // All inputs are read before the first write, so a recalculation set off by a write cannot alter
  // them halfway.
  const double addendum = NumberInCell(hob, "F19");
  const double thickness = NumberInCell(hob, "F20");
  const double wholeDepth = NumberInCell(hob, "F21");
  const double proposedRadius = NumberInCell(hob, "F22");
  const double mn = NumberInCell(hob, cells::kNormalModule);
  const double largest = vb::Mul(0.3, mn);
  const double tipRadius = proposedRadius > largest ? largest : proposedRadius;
  hob.Range(cells::kHobAddendum)->SetValue(Value(addendum));
  hob.Range(cells::kHobToothThickness)->SetValue(Value(thickness));
  hob.Range(cells::kHobWholeDepth)->SetValue(Value(wholeDepth));
  // Cutting instead of rounding keeps the radius within the limit: module 1.23456 allows 0.370368,
  // which becomes 0.3703, where rounding would give 0.3704.
  hob.Range(cells::kHobTipRadius)->SetValue(Value(vb::WorksheetFunction::RoundDown(tipRadius, 4)));
  hob.Range(cells::kHobTipChamfer)->SetValue(Value(PresenceFlag::kAbsent));
  hob.Range(cells::kHobProtuberance)->SetValue(Value(PresenceFlag::kAbsent));
  hob.Range("A1")->Select();
}

void ChooseRackProfile() {
  // Reads the active sheet, not the hob sheet, so that sheet must hold module and pressure angle
  // in the same cells.
  host::Worksheet& active = host::App().ActiveSheet();
  const double mn = NumberInCell(active, cells::kNormalModule);
  const double alpha = NumberInCell(active, cells::kNormalPressureAngle);
  RackProfileForm::OpenRackProfileForm(mn, alpha);
}

void ShowThicknessConversionForm() { host::App().UserForms().Get(layout::ThicknessConversionControls::kFormName).Show(); }

void OpenThicknessConversionSheet() {
  const std::string kind = layout::TextInCell(HobSheet(), cells::kThicknessKind);
  host::Worksheet& conversion = layout::Sheet(SheetId::wsThicknessConversion);
  conversion.SetVisible(host::kSheetVisible);
  conversion.Select();
  conversion.Range(kApplyKindCell)->SetValue(Value(kind));
  conversion.Range("A1")->Select();
}

// No guard is used, so the protection stays off after the command returns.
void UnprotectChartData() { layout::Sheet(SheetId::wsChartData).Unprotect(); }

}  // namespace palvex::workbook
