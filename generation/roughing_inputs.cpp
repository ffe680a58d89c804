// Inputs of a roughing run: the gear and the hob from the hob generation sheet, the slot's tool
// from the roughing sheet, and the tooth-bottom arrangement.
#include "generation/generation_messages.h"
#include "generation/hob_sheet_inputs.h"
#include "generation/roughing_messages.h"
#include "generation/roughing_pass_table.h"
#include "generation/roughing_paths.h"
#include "generation/roughing_sheets.h"
#include "generation/roughing_slots.h"
#include "generation/roughing_state.h"
#include "generation/tool_shape_builders.h"
#include "geometry/gear.h"
#include "geometry/presence_flag.h"
#include "host/application.h"
#include "layout/cell_reads.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "profiles/hob_profile.h"
#include "profiles/tool_shape.h"
#include "runtime/conversions.h"
#include "runtime/vb_math.h"

namespace palvex::roughing {
namespace {

using layout::NumberInCell;

// Called after the shape has been stored, so a tip that is too narrow ends the run with the new
// section already in the state.
void ShowIfTipTooSmall(const ToolShape& shape, double tipWidth) {
  if (toolshapes::TipWidthTooSmall(shape, tipWidth)) AbortRoughing(generation::kTipWidthTooSmall, generation::kDrawingStops);
}

}  // namespace

// Fills the roughing state in order of dependence: profile shift, gear, hob, tool, then the
// tooth-bottom settings if asked for. It returns nothing; faults are reported through
// AbortRoughing, and a caller has to look at abortFlag. A run that stops midway leaves the parts
// read so far in the state.
void ReadRoughingInputs(int16_t toolColumn, int16_t bottomMode) {
  RoughingPathsState& state = RoughingState();
  host::Worksheet& hobSheet = layout::SheetByTab(layout::SheetId::wsHobGeneration);
  state.profileShift = NumberInCell(hobSheet, layout::HobGenerationCells::kProfileShiftAtCutting);

  state.gear = generation::GearFromHobSheet(hobSheet, state.profileShift);
  // The hob is worked out from the gear, so the gear has to be built first.
  state.hob = generation::HobFromHobSheet(hobSheet, *state.gear);

  host::Worksheet& rough = RoughSheet();
  state.toolKind = vb::CStr(rough.Cells(kToolKindRow, toolColumn)->GetValue());
  // The kind decides how many rows are read and which builder gets them, so an unknown one stops
  // before the tool is read. The previous tool shape then stays in the state.
  if (state.toolKind != kToolKindEndMill && state.toolKind != kToolKindDiskCutter) {
    AbortRoughing(kMsgEnterTool, generation::kCalculationStops);
    return;
  }
  // Indexed by sheet row number, so row[r] is the cell in row r and the size is the last row plus
  // one. Entries before the nose radius stay 0 and are not used. An end mill fills one row fewer
  // than a disk cutter.
  double row[RoughToolRow::kCutterShankDiameter + 1] = {};
  const int32_t lastToolRow =
      state.toolKind == kToolKindEndMill ? RoughToolRow::kEndMillUpperWidth : RoughToolRow::kCutterShankDiameter;
  for (int32_t r = RoughToolRow::kNoseRadius; r <= lastToolRow; ++r) row[r] = NumberInCell(rough, r, toolColumn);
  if (state.toolKind == kToolKindEndMill) {
    BuildEndmilToolShape(row[RoughToolRow::kNoseRadius], row[RoughToolRow::kTipWidth], row[RoughToolRow::kTaperAngle],
                         row[RoughToolRow::kCuttingLength], row[RoughToolRow::kEndMillShankDepth],
                         row[RoughToolRow::kEndMillShoulderAngle], row[RoughToolRow::kEndMillShankDiameter],
                         row[RoughToolRow::kEndMillUpperWidth]);
    // The builder returns nothing, so the flag is the only sign that the shape was refused.
    if (state.abortFlag == -1) return;
  } else {
    // A disk cutter's faults do not end the reading: the tooth-bottom cells are still tested.
    BuildDiskToolShape(row[RoughToolRow::kNoseRadius], row[RoughToolRow::kTipWidth], row[RoughToolRow::kTaperAngle],
                       row[RoughToolRow::kCuttingLength], row[RoughToolRow::kCutterShaftDiameter],
                       row[RoughToolRow::kCutterDiameter],
                       row[RoughToolRow::kCutterShoulderAngle], row[RoughToolRow::kCutterShaftLength],
                       row[RoughToolRow::kCutterShankDiameter]);
  }

  // In the other modes the tooth-bottom values of an earlier reading stay in the state untouched.
  if (bottomMode != -1) return;
  state.bottomAngleRange = NumberInCell(rough, kBottomAngleRangeCell);
  state.bottomPassCount = NumberInCell(rough, kBottomPassCountCell);
  state.bottomWidthPercent = NumberInCell(rough, kBottomWidthPercentCell);
  // Fewer than two passes would divide by zero; more than the offset table holds would write
  // past its last row; a fractional count spreads the steps over a count that is not the number
  // of passes, so the outer passes would lie beyond the angle range and the tip width.
  if (state.bottomPassCount < 2) {
    AbortRoughing(kMsgPassCountBelowTwo, generation::kCalculationStops);
  } else if (state.bottomPassCount > kOffsetRowCount) {
    AbortRoughing(kMsgPassCountAboveTable, generation::kCalculationStops);
  } else if (state.bottomPassCount != vb::Int(state.bottomPassCount)) {
    AbortRoughing(kMsgPassCountNotWhole, generation::kCalculationStops);
  }
}

void BuildEndmilToolShape(double noseRadius, double tipWidth, double taperAngle, double cutLength, double shankDepth,
                          double shoulderAngle, double shankDiameter, double upperWidth) {
  // The width where the cutting flanks end. It serves both the shoulder test and the section
  // itself, so the two agree to the last bit.
  const double w = toolshapes::WidthAtCutEnd(noseRadius, tipWidth, taperAngle, cutLength);
  // Without a shoulder the shank must continue the flanks exactly; the run keeps its old section.
  if (shoulderAngle == 0 && shankDiameter != w) {
    AbortRoughing(generation::kShoulderAngleZero, generation::kDrawingStops);
    return;
  }
  auto shape = toolshapes::EndmilSection(noseRadius, tipWidth, taperAngle, cutLength, shankDepth, shoulderAngle,
                                         shankDiameter, upperWidth, w);
  // The pointer is copied, not moved, so the local one is still good for the tip test on the next
  // line.
  RoughingState().toolShape = shape;
  ShowIfTipTooSmall(*shape, tipWidth);
}

void BuildDiskToolShape(double noseRadius, double tipWidth, double taperAngle, double cutLength, double shaftDiameter,
                        double cutterDiameter, double shoulderAngle, double shaftLength, double shankDiameter) {
  // Refused whatever the shank diameter. The return comes before the state is touched, so the
  // section of the previous run remains.
  if (shoulderAngle == 0) {
    AbortRoughing(generation::kShoulderAngleZero, generation::kDrawingStops);
    return;
  }
  auto shape = toolshapes::DiskSection(noseRadius, tipWidth, taperAngle, cutLength, shaftDiameter, cutterDiameter,
                                       shoulderAngle, shaftLength, shankDiameter,
                                       toolshapes::WidthAtCutEnd(noseRadius, tipWidth, taperAngle, cutLength));
  // Stored even if the tip test then fails; that test only raises the abort.
  RoughingState().toolShape = shape;
  ShowIfTipTooSmall(*shape, tipWidth);
}

// Has neither a shoulder nor a tip test, so the section goes straight into the state.
void BuildDiskHobToolShape(double noseRadius, double tipWidth, double taperAngle, double cutLength,
                           double innerDiameter, double outerDiameter) {
  RoughingState().toolShape =
      toolshapes::DiskHobSection(noseRadius, tipWidth, taperAngle, cutLength, innerDiameter, outerDiameter,
                                 toolshapes::WidthAtCutEnd(noseRadius, tipWidth, taperAngle, cutLength));
}

// Keeps the cell's text as it stands for later steps. It is stored before it is tested, so after
// an abort the state still holds the refused text.
void ReadSweepOption() {
  RoughingPathsState& state = RoughingState();
  state.sweepOption = vb::CStr(RoughSheet().Range(kSweepOptionCell)->GetValue());
  // Compared exactly with the two marks, so a mark with an added space is refused too.
  if (state.sweepOption != PresenceFlag::kPresent && state.sweepOption != PresenceFlag::kAbsent)
    AbortRoughing(kMsgSweepOptionInvalid, generation::kCalculationStops);
}

}  // namespace palvex::roughing
