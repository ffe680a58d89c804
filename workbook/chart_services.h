#pragma once
#include <cstdint>

#include "runtime/value.h"

// The services of the charts that the workbook's sheets call, in one place.
namespace palvex::workbook {

// Value axis of chart chartIndex of the active sheet from valueMin to valueMax, category axis
// from categoryMin to categoryMax, with the major unit for the span.
void SetChartAxes(int32_t chartIndex, int32_t valueMin, int32_t valueMax, int32_t categoryMin, int32_t categoryMax);
// Re-reads the gear inputs of "ホブ創成図" into the hob generation diagram.
void ReloadGearInputs();
// Opens the zoom-and-pan form on a chart of the active sheet.
void ShowChartZoom(const Value& chart);

// The whole number of the chart-window fits: the host's conversion to a 32-bit whole number
// (nearest, a half to the even neighbour). Every fit of a tooth-space window uses this one.
int32_t ChartWindowWhole(double x);

}  // namespace palvex::workbook
