/*
 * Starts a roughing slot's calculation or, when the slot is the one chosen for the tooth bottom,
 * opens the pass form instead. RunRoughSlot puts the slot's columns and head angle into the shared
 * CalcCommands state, and CheckRoughToolData reads them there and answers through abortFlag. The
 * form takes over from that point and starts the calculation from its own button.
 */
#include "generation/rough_commands.h"

#include "generation/calc_commands.h"
#include "generation/cell_counts.h"
#include "generation/roughing_messages.h"
#include "generation/roughing_paths.h"
#include "generation/roughing_sheets.h"
#include "generation/roughing_slots.h"
#include "geometry/presence_flag.h"
#include "host/application.h"
#include "layout/cell_reads.h"
#include "layout/form_controls.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"
#include "runtime/vb_math.h"

namespace palvex::roughing {

void RunRoughSlot(int16_t slotNumber) {
  const RoughSlot slot = SlotByNumber(slotNumber);
  generation::CalcCommandsState& cc = generation::CalcCommands();
  // Set before the check, which has no parameters and finds its column and head angle in this
  // state.
  cc.toolColumn = slot.toolColumn;
  cc.resultColumn = slot.resultColumn;
  cc.coordColumn = slot.coordColumn;
  host::Worksheet& rough = RoughSheet();
  cc.toolKindText = vb::CStr(rough.Cells(kToolKindRow, cc.toolColumn)->GetValue());
  if (cc.toolKindText == kToolKindEndMill) {
    cc.headAngle = 0;
  } else if (cc.toolKindText == kToolKindDiskCutter) {
    cc.headAngle = 90;
  }
  // Cleared before the check, because a -1 left by an earlier run would stop this one.
  cc.abortFlag = 0;
  CheckRoughToolData();
  if (cc.abortFlag == -1) return;
  cc.bottomMode = 0;
  if (vb::CStr(rough.Range(kBottomProcessCell)->GetValue()) == slot.process) {
    // The form is modeless, so this returns while it is still open; ApplyRootPass later runs the
    // calculation with bottom mode -1.
    OpenToothBottomPassForm();
  } else {
    RunRoughingCalculation(cc.toolColumn, cc.resultColumn, cc.coordColumn, cc.headAngle, cc.bottomMode);
  }
  layout::Protect(rough);
}

void CheckRoughToolData() {
  generation::CalcCommandsState& cc = generation::CalcCommands();
  host::Worksheet& rough = RoughSheet();
  bool complete = false;
  // The end mill's eight shape rows, the disk cutter's nine.
  if (cc.headAngle == 0)
    complete = generation::FilledCells(rough, cc.toolColumn, RoughToolRow::kNoseRadius, RoughToolRow::kEndMillUpperWidth) == 8;
  // The two tests exclude each other. A head angle other than 0 or 90 passes neither and is
  // reported as incomplete tool data.
  if (cc.headAngle == 90)
    complete =
        generation::FilledCells(rough, cc.toolColumn, RoughToolRow::kNoseRadius, RoughToolRow::kCutterShankDiameter) == 9;
  if (!complete) {
    generation::ShowMessage(generation::kToolDataIncomplete, generation::kCalculationStops);
    cc.abortFlag = -1;
    return;
  }
  // One filled cell among the 35 offset rows is enough; the check does not ask for an unbroken
  // table.
  if (generation::FilledCells(rough, cc.toolColumn, kOffsetFirstRow, 35) == 0) {
    generation::ShowMessage(kMsgOffsetsMissing, generation::kCalculationStops);
    cc.abortFlag = -1;
  }
}

void OpenToothBottomPassForm() {
  host::Worksheet& rough = RoughSheet();
  const std::string process = vb::CStr(rough.Range(kBottomProcessCell)->GetValue());
  if (process == PresenceFlag::kAbsent) {
    host::App().UserDialogs().MsgBox(kMsgSelectBottomProcess);
    return;
  }
  const std::optional<RoughSlot> slot = SlotByProcess(process);
  // A text that is neither the absent mark nor a slot's process ends here without a message.
  if (!slot) return;
  // Rows 9 to 11 give the nose radius, tip width and taper angle in degrees. A tip width of 0
  // stands for a fully rounded tip and skips the comparison below.
  const double r = layout::NumberInCell(rough, 9, slot->toolColumn);
  const double b = layout::NumberInCell(rough, 10, slot->toolColumn);
  const double a = layout::NumberInCell(rough, 11, slot->toolColumn);
  const double fullRoundWidth = FullRoundTipWidth(r, a);
  if (b != 0 && Real(b) - fullRoundWidth < 0) {
    generation::ShowMessage(generation::kTipWidthTooSmall, generation::kCalculationStops);
    return;
  }
  host::App().UserForms().Get(layout::RootPassControls::kFormName).Show(false);
}

// The width between the points where the tapered flanks would meet the tip line, when one nose arc
// touches both flanks and the tip. Radius 1 with taper 20 gives 2 * tan(35 degrees), about 1.400;
// taper 0 gives twice the radius.
double FullRoundTipWidth(double noseRadius, double taperAngle) {
  const Real degree = Constants().piOver180;
  return (2 * Real(noseRadius) * Tan((90 * degree - taperAngle * degree) / 2)).Value();
}

void OpenRoughPassForm() { host::App().UserForms().Get(layout::PassDivisionControls::kFormName).Show(false); }

}  // namespace palvex::roughing
