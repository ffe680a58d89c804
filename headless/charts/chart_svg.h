#pragma once
#include <string>
#include <vector>

#include "headless/charts/chart_points.h"
#include "headless/charts/chart_scale.h"
#include "host/object_model.h"

// A chart drawn as the host shows it, as an SVG picture: a scatter chart with straight lines,
// each plotted series in its own colour, the x axis (1) and y axis (2) at their scales with grid
// lines and tick labels at every major unit, and a legend.
//
// Each unbroken line of a series is one <polyline data-series="n"> (n its FullSeriesCollection
// index) with its points on the picture and, in data-points, the cells' values themselves,
// written so that they read back exactly. The plot frame carries the scales drawn
// (data-x-minimum, data-x-maximum, data-x-major-unit and the same for y). A window set to the
// same span on both axes is drawn square. The chart's name is the picture's <title>; the chart
// itself shows no title.
namespace palvex::headless {

struct ChartPictureSize {
  int width = 800;
  int height = 600;
};

// The scales the picture is drawn at: those set on the axes, the rest fitted to the plotted data.
// The saved workbook gives its charts the same, so that a client shows the same window.
struct DrawnScales {
  AxisScale x, y;
};
DrawnScales ChartScales(host::Chart& chart);

// What a picture is drawn from, as read from its chart. Reading touches the workbook (it brings
// the bound cells up to date); drawing touches nothing else, so that pictures are drawn side by side.
struct ChartDrawing {
  std::string name;
  std::vector<PlottedSeries> plotted;
  DrawnScales scales;
  bool squareWindow = false;
};
ChartDrawing ReadChartDrawing(host::Chart& chart);

std::string DrawChartSvg(const ChartDrawing& drawing, const ChartPictureSize& size = {});
inline std::string DrawChartSvg(host::Chart& chart, const ChartPictureSize& size = {}) {
  return DrawChartSvg(ReadChartDrawing(chart), size);
}

// A window set to the same span on both axes (a tooth space fitted to the chart): drawn at one
// scale for both, in the picture and in the saved file, so that the flanks keep their shape.
bool HasSquareWindow(host::Chart& chart);

}  // namespace palvex::headless
