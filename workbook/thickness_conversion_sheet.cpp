/*
 * Reacts to edits on the conversion sheet and provides two ways out of it.
 * ApplyThicknessConversion carries the value of the chosen kind over to the hob sheet, while
 * LeaveThicknessSheet goes back without copying a thickness. Both end with the hob sheet selected
 * at A1 and the conversion sheet hidden. Scoped guards switch events, calculation and protection,
 * so their order of declaration decides what is still off when a step runs.
 */
#include "workbook/thickness_conversion_sheet.h"

#include <string>

#include "charts/notice_footer.h"
#include "geometry/gear.h"
#include "host/application.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"
#include "workbook/event_switches.h"
#include "workbook/thickness_block.h"

namespace palvex::workbook {
namespace {

using layout::SheetId;
namespace TK = ThicknessInputKind;

// Where each kind's value and parameter stand on the conversion sheet; no parameter for the two
// profile-shift kinds.
struct ConvertedKind {
  const char* kind;
  const char* valueCell;
  // A null here leaves the parameter on the hob sheet with its old value.
  const char* parameterCell;
};
constexpr ConvertedKind kConverted[] = {
    {TK::kNormalShift, "G11", nullptr},
    {TK::kTransverseShift, "G12", nullptr},
    {TK::kOverBall, "G13", "J13"},
    {TK::kSpan, "G15", "J15"},
};

}  // namespace

void OnThicknessConversionChange(const host::RangePtr& target) {
  // Relabelling writes cells of this same sheet; with events on, those writes would fire the
  // change event again.
  EventsOffThenOn events;
  // The sheet itself, not whichever is active: a write from code can change it from elsewhere.
  host::Worksheet& sheet = layout::Sheet(SheetId::wsThicknessConversion);
  layout::SheetUnprotected unprotected(sheet);
  if (RangesIntersect(target, sheet.Range(BlockOf(ThicknessBlockId::Conversion).kindCell)))
    RelabelThicknessRows(ThicknessBlockId::Conversion);
  // Outside the condition, so an edit that misses the kind cell still renews the footer.
  charts::StampThicknessFooter();
}

void ApplyThicknessConversion() {
  host::Application& app = host::App();
  host::Worksheet& hob = layout::Sheet(SheetId::wsHobGeneration);
  host::Worksheet& conversion = layout::Sheet(SheetId::wsThicknessConversion);
  // The hob sheet must be active before its cells can be selected below, and before the conversion
  // sheet is hidden.
  hob.Select();
  // Keeps formulas from recalculating while the block holds the new kind but still the old values.
  ManualThenAutomaticCalculation calculation;
  EventsOffThenOn events;
  const std::string kind = vb::CStr(conversion.Range(kApplyKindCell)->GetValue());
  namespace cells = layout::HobGenerationCells;
  hob.Range(cells::kThicknessKind)->Select();
  hob.Range(cells::kThicknessKind)->SetValue(Value(kind));
  {
    layout::SheetUnprotected unprotected(hob);
    for (const ConvertedKind& k : kConverted) {
      if (kind != k.kind) continue;
      // Events are off, so writing the kind fires no change event and the relabelling is called
      // directly. It reads the kind cell, so it has to follow that write.
      RelabelThicknessRows(ThicknessBlockId::HobGeneration);
      // The conversion sheet holds one value per kind, so both rows receive it: the span kind puts
      // G15 into each and J15 into the parameter.
      hob.Range(cells::kThicknessAtCutting)->SetValue(conversion.Range(k.valueCell)->GetValue());
      hob.Range(cells::kFinishedThickness)->SetValue(conversion.Range(k.valueCell)->GetValue());
      if (k.parameterCell) hob.Range(cells::kMeasureParameter)->SetValue(conversion.Range(k.parameterCell)->GetValue());
    }
    conversion.SetVisible(host::kSheetHidden);
    app.Calculate();
    app.SetCalculation(host::kCalculationAutomatic);
    hob.Range("A1")->Select();
  }
}

void LeaveThicknessSheet() {
  charts::StampThicknessFooter();
  host::Worksheet& hob = layout::Sheet(SheetId::wsHobGeneration);
  // A hidden sheet cannot be selected, so it is shown first.
  hob.SetVisible(host::kSheetVisible);
  hob.Select();
  layout::Sheet(SheetId::wsThicknessConversion).SetVisible(host::kSheetHidden);
  hob.Range("A1")->Select();
  // No guard is used here: events end up on whatever their state was before the call.
  SwitchEventsOn();
}

}  // namespace palvex::workbook
