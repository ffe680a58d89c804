#include "charts/series_binding.h"

#include "charts/chart_sheets.h"
#include "host/application.h"

namespace palvex::charts {
namespace {

host::Worksheet& SheetByTab(const char* tab) { return host::App().ActiveWorkbook().Sheet(tab); }

host::ChartPtr ChartOf(const char* tab) {
  host::ChartPtr chart = SheetByTab(tab).ChartObject(kChartName);
  if (!chart) RaiseError(kErrSubscript);
  return chart;
}

// One series from two one-column ranges: x values first, then y values.
void BindSeries(host::Chart& chart, int32_t seriesIndex, host::Worksheet& data, int32_t firstRow, int32_t xColumn,
                int32_t lastRow) {
  auto series = chart.FullSeries(seriesIndex);
  series->SetXValues(data.Range(data.Cells(firstRow, xColumn), data.Cells(lastRow, xColumn)));
  series->SetValues(data.Range(data.Cells(firstRow, xColumn + 1), data.Cells(lastRow, xColumn + 1)));
}

// The polyline of a tool's flanks: L in columns +9/+10, R in +11/+12 of its block, from row 7.
void BindFlankSeries(host::Chart& chart, host::Worksheet& data, int16_t seriesIndex, int16_t resultColumn,
                     int32_t lastRow, const std::string& flankSide) {
  const int32_t c = resultColumn + 9;
  if (flankSide == kFlankLeft || flankSide == kFlankBoth) BindSeries(chart, seriesIndex, data, 7, c, lastRow);
  if (flankSide == kFlankRight || flankSide == kFlankBoth)
    BindSeries(chart, seriesIndex + 1, data, 7, c + 2, lastRow);
}

// A roughing slot's swept section: columns +4/+5 of its block, from row 4.
void BindSlotSeries(host::Chart& chart, host::Worksheet& data, int16_t seriesIndex, int16_t resultColumn,
                    int32_t lastRow) {
  BindSeries(chart, seriesIndex, data, 4, resultColumn + 4, lastRow);
}

}  // namespace

void BindEndMillChart(int16_t seriesIndex, int16_t resultColumn, int32_t lastRow, const std::string& flankSide) {
  host::Worksheet& data = SheetByTab(kEndmilResultTab);
  host::ChartPtr chart = ChartOf(kEndmilGenerationTab);
  BindFlankSeries(*chart, data, seriesIndex, resultColumn, lastRow, flankSide);
}

void BindCutterChart(int16_t seriesIndex, int16_t resultColumn, int32_t lastRow, const std::string& flankSide) {
  host::Worksheet& data = SheetByTab(kCutterResultTab);
  host::ChartPtr chart = ChartOf(kCutterGenerationTab);
  BindFlankSeries(*chart, data, seriesIndex, resultColumn, lastRow, flankSide);
}

void BindRoughChart(int16_t seriesIndex, int16_t resultColumn, int32_t lastRow) {
  host::Worksheet& data = SheetByTab(kRoughResultTab);
  host::ChartPtr chart = ChartOf(kRoughGenerationTab);
  BindSlotSeries(*chart, data, seriesIndex, resultColumn, lastRow);
}

void BindOverlayChart(const std::string& overlayKind, int16_t seriesIndex, int16_t resultColumn, int32_t lastRow,
                      const std::string& flankSide) {
  const char* dataTab = kRoughResultTab;
  if (overlayKind == kOverlayEndMill) dataTab = kEndmilResultTab;
  if (overlayKind == kOverlayDisk) dataTab = kCutterResultTab;
  host::Worksheet& data = SheetByTab(dataTab);
  // The chart is needed even for a kind that binds nothing.
  host::ChartPtr chart = ChartOf(kZoomTab);
  if (overlayKind == kOverlayRough) {
    BindSlotSeries(*chart, data, seriesIndex, resultColumn, lastRow);
  } else if (overlayKind == kOverlayEndMill || overlayKind == kOverlayDisk) {
    BindFlankSeries(*chart, data, seriesIndex, resultColumn, lastRow, flankSide);
  }
}

}  // namespace palvex::charts
