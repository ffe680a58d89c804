#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/object_model.h"

// The points of a chart's series as the host plots them, read from the bound ranges at the time
// of drawing: an empty cell ends a line and the next filled one starts another, #N/A is passed
// over with the line drawn on, filtered series and series in hidden columns are not plotted.
namespace palvex::headless {

struct ChartPoint {
  double x;
  double y;
};

struct PlottedSeries {
  int32_t index;  // FullSeriesCollection index, from 1
  std::string name;
  std::vector<std::vector<ChartPoint>> runs;  // each an unbroken line
};

std::vector<PlottedSeries> PlotChartSeries(host::Chart& chart);

}  // namespace palvex::headless
