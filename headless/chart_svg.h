#pragma once
#include <string>

#include "host/object_model.h"

// A chart drawn as the host shows it, as an SVG picture: a scatter chart with straight lines,
// each plotted series in its own colour, the x axis (1) and y axis (2) at their scales with grid
// lines and tick labels at every major unit, and a legend.
//
// Each unbroken line of a series is one <polyline data-series="n"> (n its FullSeriesCollection
// index) with its points on the picture and, in data-points, the cells' values themselves,
// written so that they read back exactly. The plot frame carries the scales drawn
// (data-x-minimum, data-x-maximum, data-x-major-unit and the same for y).
namespace palvex::headless {

struct ChartPictureSize {
  int width = 800;
  int height = 600;
};

std::string DrawChartSvg(host::Chart& chart, const ChartPictureSize& size = {});

}  // namespace palvex::headless
