// The end mill at the chamfer pass and the writing of the two result sheets. The tool positions
// and the chart polyline are those of a finishing run's passes, with one pass.
#include "generation/result_blocks.h"
#include "generation/result_points.h"
#include "generation/roughing_state.h"
#include "generation/semitop_generation.h"
#include "host/application.h"
#include "layout/generation_blocks.h"
#include "layout/sheet_access.h"

namespace palvex::generation {
namespace {

using roughing::RunObject;

// Segments of each nose arc of the drawn outlines.
constexpr double kNoseSegments = 30;
using layout::kCoordinateFirstRow;
using layout::kResultFirstRow;
constexpr int32_t kToolTiltRow = layout::kCutterTiltRow;

}  // namespace

void SemitopGeneration::ComputeSemitopOutlines(int16_t headAngle) {
  SemitopGenerationState& s = SemitopState();
  const ToolShape& tool = RunObject(s.tool);
  s.plainOutline = tool.Outline(kNoseSegments, s.abortFlag);
  if (s.abortFlag != 0) return;
  int16_t noRotation = 0;
  s.noseCentreOutline = tool.OutlineAboutNoseCentre(kNoseSegments, noRotation, s.toolTilt, s.equivalentHelixAngle);
  s.rotatedOutline = tool.OutlineRotated(kNoseSegments, headAngle, s.equivalentHelixAngle);
}

void SemitopGeneration::ComputeSemitopToolPositions(int16_t headAngle) {
  SemitopGenerationState& s = SemitopState();
  s.passPositionTable = BuildPassPositionTable(s.tables, s.rotatedOutline, headAngle);
}

void SemitopGeneration::ComputeSemitopChartPolyline() {
  SemitopGenerationState& s = SemitopState();
  s.generationPolyline = BuildGenerationPolyline(s.tables, s.noseCentreOutline);
}

void SemitopGeneration::WriteSemitopResults(int16_t toolColumn, int16_t resultColumn, int16_t coordColumn) {
  (void)toolColumn;
  SemitopGenerationState& s = SemitopState();
  const Gear& gear = RunObject(s.gear);
  host::Worksheet& coordinates = layout::SheetByTab(layout::SheetId::wsSemitopCoordinates);
  host::Worksheet& results = layout::SheetByTab(layout::SheetId::wsSemitopResult);

  WriteBlock(coordinates, kCoordinateFirstRow, coordColumn, CoordinateBlock(s.tables));
  // The end mill stands untilted.
  coordinates.Cells(kToolTiltRow, coordColumn)->SetValue(Value(int16_t{0}));

  // One table of the outline's m rows: both outlines, the tool at the pass, the polyline.
  const int32_t m = s.plainOutline.Count(1);
  ValueArray table = ValueArray::TwoD(1, m, 1, 13);
  auto copy = [&](const ValueArray& from, int32_t columns, int32_t firstColumn) {
    for (int32_t j = 1; j <= m; ++j)
      for (int32_t c = 0; c < columns; ++c)
        table.At(j, firstColumn + c) = from.At(from.LBound(1) + j - 1, from.LBound(2) + c);
  };
  copy(s.plainOutline, 2, 1);
  copy(s.noseCentreOutline, 2, 3);
  copy(s.passPositionTable, 5, 5);
  copy(s.generationPolyline, 4, 10);
  WriteBlock(results, kResultFirstRow, resultColumn, table);

  WriteBlock(results, kResultFirstRow, resultColumn + 13, gear.CirclePoints(s.chamferStartDiameter));
  WriteBlock(results, kResultFirstRow, resultColumn + 15, gear.FlankPoints(s.outsideDiameter, gear.BaseSpaceAngleDeg()));
}

}  // namespace palvex::generation
