// The calculation steps of a roughing run: the pass list, the pass positions and coordinates,
// the tool outlines and the chart polyline.
#include "generation/roughing_messages.h"
#include "generation/roughing_pass_positions.h"
#include "generation/roughing_paths.h"
#include "generation/roughing_sections.h"
#include "generation/roughing_sheets.h"
#include "generation/roughing_slots.h"
#include "generation/roughing_state.h"
#include "geometry/gear.h"
#include "host/application.h"
#include "layout/sheet_access.h"
#include "profiles/hob_profile.h"
#include "profiles/tool_shape.h"
#include "runtime/real.h"

namespace palvex::roughing {
namespace {

host::RangePtr OffsetTable(host::Worksheet& sheet, int16_t toolColumn) {
  return sheet.Range(sheet.Cells(kOffsetFirstRow, toolColumn), sheet.Cells(kOffsetLastRow, toolColumn + 1));
}

}  // namespace

void ReadRoughingPassTable(int16_t toolColumn) {
  host::Worksheet& rough = RoughSheet();
  rough.Select();
  const Value block = OffsetTable(rough, toolColumn)->GetValue();
  const ValueArray& cells = block.AsArray();
  std::vector<Value> radial, lateral;
  for (int32_t r = cells.LBound(1); r <= cells.UBound(1); ++r) {
    radial.push_back(cells.At(r, cells.LBound(2)));
    lateral.push_back(cells.At(r, cells.LBound(2) + 1));
  }
  RoughingPathsState& state = RoughingState();
  state.roughPassTable = PassTableFromOffsets(radial, lateral);
  // A table without a single number leaves no pass to compute.
  if (state.roughPassTable.empty()) AbortRoughing(kMsgOffsetsMissing, generation::kCalculationStops);
}

void BuildToothBottomPasses(int16_t toolColumn) {
  RoughingPathsState& state = RoughingState();
  host::Worksheet& rough = RoughSheet();
  OffsetTable(rough, toolColumn)->ClearContents();
  state.roughPassTable = ToothBottomPassTable(state.bottomAngleRange, state.bottomPassCount, state.bottomWidthPercent,
                                              RunObject(state.toolShape).FlatTipWidth());
  // The offset table shows the radial (0) and lateral offsets; the C angles stay in the run.
  const int32_t last = static_cast<int32_t>(state.roughPassTable.size()) - 1;
  ValueArray offsets = ValueArray::TwoD(0, last, 0, 1);
  for (int32_t k = 0; k <= last; ++k) {
    offsets.At(k, 0) = state.roughPassTable[static_cast<size_t>(k)][1];
    offsets.At(k, 1) = state.roughPassTable[static_cast<size_t>(k)][2];
  }
  rough.Range(rough.Cells(kOffsetFirstRow, toolColumn), rough.Cells(kOffsetFirstRow + last, toolColumn + 1))
      ->SetValue(Value(offsets));
}

void ComputeRoughingPasses(int16_t headAngle) {
  RoughingPathsState& state = RoughingState();
  const Gear& gear = RunObject(state.gear);
  state.roughRootDiameter =
      RunObject(state.hob).GeneratedRootDiameter(gear.TeethCount(), gear.HelixAngle(), gear.NormalProfileShift());
  PassPlacement placed = PlacePasses(state.roughPassTable, state.roughRootDiameter, headAngle);
  state.roughPassPositions = std::move(placed.positions);
  state.roughPassCoordinates = std::move(placed.coordinates);
}

void BuildRoughingToolOutlines(int16_t) {
  RoughingPathsState& state = RoughingState();
  ToolShape& tool = RunObject(state.toolShape);
  double segments = 30;
  state.roughToolOutline = tool.Outline(segments, state.abortFlag);
  if (state.abortFlag == -1) return;
  int16_t endAngle = 0;
  double tilt = 0;
  double helix = RunObject(state.gear).HelixAngle();
  state.roughTransverseOutline = tool.OutlineAboutNoseHeight(segments, endAngle, tilt, helix);
}

void SweepRoughingSection() {
  RoughingPathsState& state = RoughingState();
  ToolShape& tool = RunObject(state.toolShape);
  const Gear& gear = RunObject(state.gear);
  const double helix = gear.HelixAngle();
  int32_t steps = 0;
  double half = 0;
  SectionAt section;
  if (state.toolKind == kToolKindEndMill) {
    steps = 50;
    half = (0.9 * Real(tool.FlankRootHalfWidth())).Value();
    section = [&tool](double h) { return tool.EdgePointsBySpacing(h); };
  } else if (state.toolKind == kToolKindDiskCutter) {
    steps = 20;
    half = (Real(tool.ToolRadius()) / 2).Value();
    section = [&tool, helix](double h) { return tool.SectionCurve(h, helix); };
  }
  SweepResult swept = SweepSection(state.roughPassPositions, half, steps, gear.HelixLead(), section);
  switch (swept.fault) {
    case SweepFault::None:
      state.roughSectionPoints = Value(std::move(swept.points));
      break;
    case SweepFault::ZeroRange:
      AbortRoughing(kMsgSweepRangeZero, generation::kCalculationStops);
      break;
    case SweepFault::TooManyPoints:
      AbortRoughing(kMsgSweepTooManyPoints, generation::kCalculationStops);
      break;
  }
}

void BuildRoughingOutlinePath() {
  RoughingPathsState& state = RoughingState();
  if (state.roughPassPositions.empty()) RaiseError(kErrSubscript);
  state.roughSectionPoints = Value(OutlinePath(state.roughPassPositions, state.roughTransverseOutline));
}

}  // namespace palvex::roughing
