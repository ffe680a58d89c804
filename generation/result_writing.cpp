// Writing a finishing run's results: one range assignment per block, then the charts.
#include "charts/series_binding.h"
#include "generation/endmil_cutter_generation.h"
#include "generation/generation_sheets.h"
#include "generation/result_blocks.h"
#include "generation/result_points.h"
#include "host/guards.h"
#include "layout/sheet_access.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex::generation {

// Works from the run state alone: the count, coordinate, outline and point tables must be filled
// before the call. The three columns choose the slot within the sheets. Tables go out before the
// charts are bound, since the charts are given the row extent of the polyline.
void EndmilCutterGeneration::WriteGenerationResults(int16_t toolColumn, int16_t resultColumn, int16_t coordColumn) {
  EndmilCutterGenerationState& s = GenerationState();
  const GenerationSheetKind* kind = SheetKindOf(s.sheetKind);
  // A sheet kind without an entry stops here, before any cell has been written.
  if (!kind) RaiseError(kErrObjectVariable);
  host::Worksheet& generationSheet = layout::SheetByTab(kind->generation);
  host::Worksheet& resultSheet = layout::SheetByTab(kind->result);
  host::Worksheet& coordinateSheet = layout::SheetByTab(kind->coordinates);

  // The computed counts, also when manual counts drove the passes.
  ValueArray counts = ValueArray::TwoD(1, 2, 1, 1);
  // Two rows by one column, so the counts land under each other, the first in row
  // kComputedTipCount.
  counts.At(1, 1) = s.counts.count1;
  counts.At(2, 1) = s.counts.count2;
  WriteBlock(generationSheet, ToolRow::kComputedTipCount, toolColumn, counts);

  WriteBlock(coordinateSheet, kCoordinateFirstRow, coordColumn, CoordinateBlock(s.tables));
  // The state holds the tilt in radians and the cell shows degrees, so pi / 6 is written as 30. An
  // end mill gets a plain 0 whatever the state holds.
  coordinateSheet.Cells(kCutterTiltRow, coordColumn)
      ->SetValue(kind->endMill ? Value(int16_t{0}) : Value((Real(s.geometry.cutterTilt) * 180 / Constants().pi).Value()));

  using namespace layout::ResultOffset;
  // The four blocks start in the same row and differ only in their offset from resultColumn, so
  // each block's width must fit before the next offset.
  WriteBlock(resultSheet, kResultFirstRow, resultColumn + kOutline, s.plainOutline);
  WriteBlock(resultSheet, kResultFirstRow, resultColumn + kOutlineAboutNose, s.noseCentreOutline);
  WriteBlock(resultSheet, kResultFirstRow, resultColumn + kPassPositions, s.passPositionTable);
  WriteBlock(resultSheet, kResultFirstRow, resultColumn + kFlankLPolyline, s.generationPolyline);

  const int16_t seriesIndex = FirstSeriesOfToolColumn(toolColumn);
  // Taken from the polyline just written, so the charts' range grows with the number of passes and
  // outline points.
  const int32_t lastRow = s.generationPolyline.Count(1) + layout::kChartRowsBelowPolyline;
  if (kind->endMill) {
    charts::BindEndMillChart(seriesIndex, resultColumn, lastRow, charts::kFlankBoth);
  } else {
    charts::BindCutterChart(seriesIndex, resultColumn, lastRow, charts::kFlankBoth);
  }
  {
    // The braces limit the guard's life: the zoom sheet is unprotected only while its overlay
    // chart is bound. The overlay uses the same rows and result column as the main chart, with its
    // own series offset.
    layout::SheetUnprotected zoom(layout::SheetByTab(layout::SheetId::wsZoom));
    if (kind->endMill) {
      charts::BindOverlayChart(charts::kOverlayEndMill,
                               static_cast<int16_t>(seriesIndex + layout::kOverlayEndMillSeriesOffset), resultColumn,
                               lastRow, charts::kFlankBoth);
    } else {
      charts::BindOverlayChart(charts::kOverlayDisk, static_cast<int16_t>(seriesIndex + layout::kOverlayDiskSeriesOffset),
                               resultColumn, lastRow, charts::kFlankBoth);
    }
  }
  generationSheet.Select();
}

}  // namespace palvex::generation
