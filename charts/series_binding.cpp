/*
 * Maps a tool's result block to the two column ranges a chart series draws. The chart functions
 * look up the data sheet first and the chart second, then hand both to a flank or slot helper that
 * adds the polyline's offset to the block's first column. The helpers end in BindSeriesToColumns,
 * which sets the ranges on the series. No state is kept between calls.
 */
#include "charts/series_binding.h"

#include "host/application.h"
#include "layout/generation_blocks.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"

namespace palvex::charts {
namespace {

// Turns a missing chart into the host's subscript error, so the callers can dereference the result
// without a check.
host::ChartPtr ChartOf(layout::SheetId sheet) {
  host::ChartPtr chart = layout::SheetByTab(sheet).ChartObject(layout::kChartName);
  if (!chart) RaiseError(kErrSubscript);
  return chart;
}

// The polyline of a tool's flanks in its result block, as the finishing run writes it.
void BindFlankSeries(host::Chart& chart, host::Worksheet& data, int16_t seriesIndex, int16_t resultColumn,
                     int32_t lastRow, const std::string& flankSide) {
  using namespace layout;
  // The text "LR" passes both tests, so with seriesIndex 3 the left flank goes to series 3 and the
  // right to series 4. Any other text binds nothing and raises no error.
  if (flankSide == kFlankLeft || flankSide == kFlankBoth)
    BindSeriesToColumns(chart, seriesIndex, data, kResultFirstRow, resultColumn + ResultOffset::kFlankLPolyline, lastRow);
  // The right flank takes seriesIndex + 1 even when it is bound alone, so callers pass the left
  // flank's number in either case.
  if (flankSide == kFlankRight || flankSide == kFlankBoth)
    BindSeriesToColumns(chart, seriesIndex + 1, data, kResultFirstRow, resultColumn + ResultOffset::kFlankRPolyline, lastRow);
}

// A roughing slot's swept section in its result block.
void BindSlotSeries(host::Chart& chart, host::Worksheet& data, int16_t seriesIndex, int16_t resultColumn,
                    int32_t lastRow) {
  // Slot tables have a first row of their own, and a section needs one series where a tool's
  // flanks need up to two.
  BindSeriesToColumns(chart, seriesIndex, data, layout::kSlotResultFirstRow, resultColumn + layout::kSlotSectionOffset, lastRow);
}

}  // namespace

void BindSeriesToColumns(host::Chart& chart, int32_t seriesIndex, host::Worksheet& data, int32_t firstRow,
                         int32_t xColumn, int32_t lastRow) {
  auto series = chart.FullSeries(seriesIndex);
  // Both ranges share firstRow and lastRow, so x and y have equal length. An xColumn of 24 takes x
  // from column 24 and y from column 25.
  series->SetXValues(data.Range(data.Cells(firstRow, xColumn), data.Cells(lastRow, xColumn)));
  series->SetValues(data.Range(data.Cells(firstRow, xColumn + 1), data.Cells(lastRow, xColumn + 1)));
}

void BindEndMillChart(int16_t seriesIndex, int16_t resultColumn, int32_t lastRow, const std::string& flankSide) {
  host::Worksheet& data = layout::SheetByTab(layout::SheetId::wsEndmilResult);
  host::ChartPtr chart = ChartOf(layout::SheetId::wsEndmilGeneration);
  BindFlankSeries(*chart, data, seriesIndex, resultColumn, lastRow, flankSide);
}

void BindCutterChart(int16_t seriesIndex, int16_t resultColumn, int32_t lastRow, const std::string& flankSide) {
  host::Worksheet& data = layout::SheetByTab(layout::SheetId::wsCutterResult);
  host::ChartPtr chart = ChartOf(layout::SheetId::wsCutterGeneration);
  BindFlankSeries(*chart, data, seriesIndex, resultColumn, lastRow, flankSide);
}

void BindRoughChart(int16_t seriesIndex, int16_t resultColumn, int32_t lastRow) {
  host::Worksheet& data = layout::SheetByTab(layout::SheetId::wsRoughResult);
  host::ChartPtr chart = ChartOf(layout::SheetId::wsRoughGeneration);
  BindSlotSeries(*chart, data, seriesIndex, resultColumn, lastRow);
}

void BindOverlayChart(const std::string& overlayKind, int16_t seriesIndex, int16_t resultColumn, int32_t lastRow,
                      const std::string& flankSide) {
  // The roughing sheet is also the starting choice for an unknown kind, so that sheet is still
  // looked up although nothing is bound from it.
  layout::SheetId dataSheet = layout::SheetId::wsRoughResult;
  if (overlayKind == kOverlayEndMill) dataSheet = layout::SheetId::wsEndmilResult;
  if (overlayKind == kOverlayDisk) dataSheet = layout::SheetId::wsCutterResult;
  host::Worksheet& data = layout::SheetByTab(dataSheet);
  // The chart is needed even for a kind that binds nothing.
  host::ChartPtr chart = ChartOf(layout::SheetId::wsZoom);
  // A slot has no left or right flank, so flankSide is ignored for this kind.
  if (overlayKind == kOverlayRough) {
    BindSlotSeries(*chart, data, seriesIndex, resultColumn, lastRow);
  } else if (overlayKind == kOverlayEndMill || overlayKind == kOverlayDisk) {
    // The kinds are tested again instead of using a plain else; otherwise an unknown kind would
    // bind flank columns read from the roughing sheet.
    BindFlankSeries(*chart, data, seriesIndex, resultColumn, lastRow, flankSide);
  }
}

}  // namespace palvex::charts
