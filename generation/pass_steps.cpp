// The steps of a finishing run from the pass geometry to the point tables, on the run state.
#include <cstdint>
#include <string>

#include "generation/endmil_cutter_generation.h"
#include "generation/generation_messages.h"
#include "generation/generation_sheets.h"
#include "generation/pass_corrections.h"
#include "generation/result_points.h"
#include "generation/run_object.h"
#include "geometry/gear_formulas.h"
#include "host/application.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"

namespace palvex::generation {
namespace {

// Segments of each nose arc of the drawn outlines.
constexpr double kNoseSegments = 30;

HobAndToolQuantities HobAndTool(const EndmilCutterGenerationState& s) {
  const Gear& gear = RunObject(s.effectiveGear);
  const HobProfile& hob = RunObject(s.effectiveHob);
  const ToolShape& tool = RunObject(s.toolSection);
  HobAndToolQuantities q;
  q.generatedRootDiameter = hob.GeneratedRootDiameter(gear.TeethCount(), gear.HelixAngle(), gear.NormalProfileShift());
  q.hobToothThickness = hob.ToothThickness();
  q.hobAddendum = hob.Addendum();
  q.taperAngleDeg = tool.TaperAngle();
  q.noseRadius = tool.NoseRadius();
  return q;
}

// The rows the result sheet holds from its first result row down.
int32_t ResultRowLimit(const EndmilCutterGenerationState& s) {
  const GenerationSheetKind* kind = SheetKindOf(s.sheetKind);
  return kind ? layout::SheetByTab(kind->result).RowsCount() - kResultFirstRow + 1 : 0;
}

// Every pass takes at least one row of the result sheet: a pass count that cannot fit is refused
// before any table is sized from it (a tip diameter of 1e9 asked for gigabytes).
void CheckPassCountFits(const EndmilCutterGenerationState& s) {
  const double passes = s.counts.nTip + s.counts.nRoot + 1;
  const int32_t limit = ResultRowLimit(s);
  if (!(passes <= limit))
    RaiseError(kErrHost, "The run needs " + vb::NumberToText(passes) + " passes; the result sheet holds at most " +
                             std::to_string(limit) + ".");
}

// The point tables must fit the result sheet below row 7: a pass count far beyond any real tool
// would otherwise build tables of millions of rows only for their write to fail.
void CheckPointTablesFit(const EndmilCutterGenerationState& s) {
  const int64_t rows = PointTableRows(static_cast<int32_t>(s.tables.passes.size()) - 1, s.plainOutline.Count(1));
  const int32_t limit = ResultRowLimit(s);
  if (rows > limit)
    RaiseError(kErrHost, "The point tables of " + std::to_string(s.tables.passes.size()) + " passes need " +
                             std::to_string(rows) + " rows; the result sheet holds at most " + std::to_string(limit) + ".");
}

}  // namespace

void EndmilCutterGeneration::ComputePassGeometry() {
  EndmilCutterGenerationState& s = GenerationState();
  s.geometry = generation::ComputePassGeometry(QuantitiesOf(RunObject(s.effectiveGear)), HobAndTool(s),
                                               Options(s.inputs), GearFormulas::ArcSin);
}

void EndmilCutterGeneration::CountTipPasses() {
  EndmilCutterGenerationState& s = GenerationState();
  s.counts = generation::CountTipPasses(QuantitiesOf(RunObject(s.effectiveGear)), s.tipDiameter, s.geometry,
                                        Options(s.inputs));
}

void EndmilCutterGeneration::BuildPassTable(int16_t headAngle) {
  EndmilCutterGenerationState& s = GenerationState();
  const GearQuantities gear = QuantitiesOf(RunObject(s.effectiveGear));
  const PassOptions options = Options(s.inputs);
  ToolShape& tool = RunObject(s.toolSection);
  PointArray offset = tool.TiltedTipOffset(s.geometry.toolTiltAngleDeg, gear.helixAngleDeg);
  s.frame.tipOffset1 = vb::CDbl(offset.At(1));
  s.frame.tipOffset2 = vb::CDbl(offset.At(2));
  s.frame.theta = FrameTheta(headAngle, s.geometry);
  s.frame.headAngle = headAngle;
  s.extraTiltShift = ExtraTiltShift(gear, tool.NoseRadius(), options);
  CheckPassCountFits(s);
  s.tables = generation::BuildPassTable(gear, s.geometry, s.counts, options, s.extraTiltShift, s.frame,
                                        [] { ShowMessage(kToolShiftCountTooLarge, kToolShiftCountLowered); });
}

void EndmilCutterGeneration::ReversePassTables() { generation::ReversePassTables(GenerationState().tables); }

void EndmilCutterGeneration::BuildToolOutlines(int16_t headAngle) {
  EndmilCutterGenerationState& s = GenerationState();
  const double helix = RunObject(s.effectiveGear).HelixAngle();
  ToolShape& tool = RunObject(s.toolSection);
  s.plainOutline = tool.Outline(kNoseSegments, s.abortFlag);
  if (s.abortFlag == -1) return;
  int16_t noRotation = 0;
  s.noseCentreOutline = tool.OutlineAboutNoseCentre(kNoseSegments, noRotation, s.geometry.toolTiltAngleDeg, helix);
  s.rotatedOutline = tool.OutlineRotated(kNoseSegments, headAngle, helix);
}

void EndmilCutterGeneration::CorrectPasses(int16_t headAngle) { CorrectPassesToProfile(headAngle); }

void EndmilCutterGeneration::BuildPassPositionTable(int16_t headAngle) {
  EndmilCutterGenerationState& s = GenerationState();
  CheckPointTablesFit(s);
  s.passPositionTable = generation::BuildPassPositionTable(s.tables, s.rotatedOutline, headAngle);
}

void EndmilCutterGeneration::BuildGenerationPolyline() {
  EndmilCutterGenerationState& s = GenerationState();
  CheckPointTablesFit(s);
  s.generationPolyline = generation::BuildGenerationPolyline(s.tables, s.noseCentreOutline);
}

}  // namespace palvex::generation
