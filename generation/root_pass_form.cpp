/*
 * Runs the form that arranges the tooth-bottom passes of one roughing slot. Opening it copies
 * three settings from the roughing sheet into the boxes and works out the flat left on the tool
 * tip. Closing or applying it copies the boxes back, and applying then starts the roughing
 * calculation. The sheet cells are the store between these steps; the form's handlers keep no
 * state of their own.
 */
#include <cmath>

#include "generation/generation_messages.h"
#include "generation/rough_commands.h"
#include "generation/roughing_forms.h"
#include "generation/roughing_messages.h"
#include "generation/roughing_paths.h"
#include "generation/roughing_sheets.h"
#include "generation/roughing_slots.h"
#include "host/application.h"
#include "host/guards.h"
#include "layout/cell_reads.h"
#include "layout/form_controls.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"
#include "runtime/fatal_stop.h"
#include "runtime/real.h"

namespace palvex::roughing {
namespace {

namespace RP = layout::RootPassControls;

// Cell k belongs to box k. Loading and storing both walk the two arrays by index, so their order
// and length must change together.
constexpr const char* kSettingCells[] = {kBottomAngleRangeCell, kBottomPassCountCell, kBottomWidthPercentCell};
constexpr const char* kSettingBoxes[] = {RP::kAngleRange, RP::kPassCount, RP::kWidthPercent};
// A flat tip narrower than this counts as none: the passes are not shifted sideways.
constexpr double kNoFlatTip = 1e-4;

host::Control& Control(const char* name) { return host::App().UserForms().Get(RP::kFormName).Controls(name); }

// The slot of the B29 process. "なし", or a text that names no slot, ends the run after the
// message that asks for a process; the reset closes the form.
RoughSlot BottomSlot() {
  const std::string process = vb::CStr(RoughSheet().Range(kBottomProcessCell)->GetValue());
  const std::optional<RoughSlot> slot = SlotByProcess(process);
  if (!slot) {
    host::App().UserDialogs().MsgBox(kMsgSelectBottomProcess);
    EndProgram();
  }
  // Relies on EndProgram not returning, since an empty optional must not be dereferenced.
  return *slot;
}

}  // namespace

void InitRootPassForm() {
  host::Worksheet& rough = RoughSheet();
  for (size_t k = 0; k < 3; ++k) Control(kSettingBoxes[k]).SetValue(rough.Range(kSettingCells[k])->GetValue());
  const RoughSlot slot = BottomSlot();
  const double r = layout::NumberInCell(rough, RoughToolRow::kNoseRadius, slot.toolColumn);
  const double t = layout::NumberInCell(rough, RoughToolRow::kTipWidth, slot.toolColumn);
  const double a = layout::NumberInCell(rough, RoughToolRow::kTaperAngle, slot.toolColumn);
  const double f = FullRoundTipWidth(r, a);
  // A tip width of 0 in the sheet means a fully rounded tip, so w keeps the full-round width and
  // the flat g comes out as 0. With radius 1, taper 20 degrees and tip width 2, the full-round
  // width is about 1.400 and the caption shows 0.600.
  double w = f;
  if (t != 0) {
    if (Real(t) - f < 0) {
      generation::ShowMessage(generation::kTipWidthTooSmall, generation::kCalculationStops);
      EndProgram();
    }
    w = t;
  }
  const double g = (Real(w) - f).Value();
  Control(RP::kTopLand).SetCaption("（トップランド " + vb::Format(g, "0.000") + "mm）");
  host::Control& share = Control(RP::kWidthPercent);
  if (std::fabs(g) < kNoFlatTip) {
    // Replaces the percentage loaded from the sheet above. The next store writes this 0 back to
    // the cell.
    share.SetValue(Value(0.0));
    share.SetEnabled(false);
  } else {
    share.SetEnabled(true);
  }
}

void StoreRootPassInputs() {
  // Events stay off until the function returns, so that writing the cells does not set off the
  // workbook's change handling.
  host::EventsOff events;
  host::Worksheet& rough = RoughSheet();
  layout::SheetUnprotected unprotected(rough);
  for (size_t k = 0; k < 3; ++k) rough.Range(kSettingCells[k])->SetValue(Control(kSettingBoxes[k]).GetValue());
}

void ApplyRootPass() {
  // Must come first: ReadRoughingInputs takes the pass count, angle range and width share from the
  // cells, not from the boxes.
  StoreRootPassInputs();
  const RoughSlot slot = BottomSlot();
  int16_t toolColumn = slot.toolColumn;
  int16_t resultColumn = slot.resultColumn;
  int16_t coordColumn = slot.coordColumn;
  const std::string kind = vb::CStr(RoughSheet().Cells(kToolKindRow, toolColumn)->GetValue());
  int16_t headAngle = kind == kToolKindDiskCutter ? 90 : 0;
  // The value that makes ReadRoughingInputs read and check the tooth-bottom cells.
  int16_t bottomMode = -1;
  RunRoughingCalculation(toolColumn, resultColumn, coordColumn, headAngle, bottomMode);
}

}  // namespace palvex::roughing
