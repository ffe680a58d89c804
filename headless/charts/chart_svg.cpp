/*
 * Turns a chart into SVG text in two stages. ReadChartDrawing reads the plotted points once and
 * resolves both axis scales from them; DrawChartSvg then works from that snapshot alone. It builds
 * a Frame that maps axis values to pixels and appends clip path, background, grid, series, plot
 * frame and legend to one string, in that order, because later SVG elements paint over earlier
 * ones. ChartScales gives the same scales without drawing.
 */
#include "headless/charts/chart_svg.h"

#include <charconv>
#include <cmath>
#include <algorithm>

#include "headless/charts/chart_points.h"
#include "headless/charts/chart_scale.h"
#include "headless/charts/decimal_text.h"
#include "headless/platform/xml_text.h"
#include "runtime/c_locale_numbers.h"
#include "runtime/conversions.h"

namespace palvex::headless {
namespace {

// At the default 800 by 600 these margins leave a plot area of 560 by 520 pixels.
constexpr int kLeft = 70, kRight = 170, kTop = 36, kBottom = 44;  // room for labels and legend

// Without a precision, std::to_chars writes the shortest text that reads back as the same double.
// That is at most 24 characters, so buf is large enough and the error code needs no check.
void AppendNumber(std::string& out, double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

void AppendPixel(std::string& out, double v) { AppendHundredths(out, v); }

// A colour for every series index: ten distinct ones, then hues a golden angle apart, so a
// series keeps its colour whatever others are filtered.
std::string SeriesColour(int32_t index) {
  static const char* const kPalette[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd",
                                         "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22", "#17becf"};
  if (index >= 1 && index <= 10) return kPalette[index - 1];
  // Index 11 gives 11 * 137.508 = 1512.588, which is a hue of about 72.6 after four full turns are
  // taken off.
  const double hue = std::fmod(index * 137.508, 360.0);
  return "hsl(" + c_locale::FixedText(hue, 1) + ",70%,40%)";
}

// A tick label as the host shows a number: 15 significant digits, no noise from the steps.
std::string TickLabel(double v, double unit) {
  // From a minimum of -0.3 in steps of 0.1, the third step lands near 5.6e-17 instead of 0. That
  // is far below a billionth of the unit, so the label becomes 0 and not a tiny exponent number.
  if (std::fabs(v) < std::fabs(unit) * 1e-9) v = 0;
  return vb::NumberToText(v);
}

// Maps axis values linearly onto the plot area. PixelY counts up from the bottom edge because
// SVG's y grows downwards: with top 36, height 520 and a scale of 0 to 10, the value 0 lands at
// 556, 5 at 296 and 10 at 36. Both functions divide by the span, so the maximum must differ from
// the minimum.
struct Frame {
  double left, top, width, height;
  AxisScale x, y;
  double PixelX(double v) const { return left + (v - x.minimum) * width / (x.maximum - x.minimum); }
  double PixelY(double v) const { return top + height - (v - y.minimum) * height / (y.maximum - y.minimum); }
};

// The attributes x, y, width and height of the plot area.
void AppendPlotArea(std::string& svg, const Frame& f) {
  const std::pair<const char*, double> attributes[] = {{"x", f.left}, {"y", f.top}, {"width", f.width}, {"height", f.height}};
  for (const auto& [name, v] : attributes) {
    svg += std::string(" ") + name + "=\"";
    AppendPixel(svg, v);
    svg += '"';
  }
}

void DrawAxes(std::string& svg, const Frame& f) {
  svg += "<g class=\"grid\" stroke=\"#d9d9d9\" stroke-width=\"1\">\n";
  // Labels gather in a string of their own, so one pass over the ticks fills two separate groups;
  // the label group is appended once the grid group is closed.
  std::string labels = "<g class=\"tick-labels\" fill=\"#404040\">\n";
  // One grid line across the plot area and its label beside the axis.
  auto mark = [&](int axis, double v, double unit, double x1, double y1, double x2, double y2, double lx, double ly) {
    const std::pair<const char*, double> ends[] = {{"x1", x1}, {"y1", y1}, {"x2", x2}, {"y2", y2}};
    svg += "<line";
    for (const auto& [name, p] : ends) {
      svg += std::string(" ") + name + "=\"";
      AppendPixel(svg, p);
      svg += '"';
    }
    svg += "/>\n";
    labels += "<text data-axis=\"" + std::to_string(axis) + "\" text-anchor=\"" + (axis == 1 ? "middle" : "end") + "\" x=\"";
    AppendPixel(labels, lx);
    labels += "\" y=\"";
    AppendPixel(labels, ly);
    labels += "\">" + TickLabel(v, unit) + "</text>\n";
  };
  const double bottom = f.top + f.height, right = f.left + f.width;
  // The count takes in both ends: a scale of 0 to 10 with unit 2 has five steps and six lines.
  for (int32_t k = 0; k < f.x.GridLineCount(); ++k) {
    // Multiplied from the minimum each time, since adding the unit over and over would pile up
    // rounding errors.
    const double v = f.x.minimum + k * f.x.majorUnit;
    const double px = f.PixelX(v);
    mark(1, v, f.x.majorUnit, px, f.top, px, bottom, px, bottom + 16);
  }
  for (int32_t k = 0; k < f.y.GridLineCount(); ++k) {
    const double v = f.y.minimum + k * f.y.majorUnit;
    const double py = f.PixelY(v);
    // The label ends 6 pixels left of the plot, and its baseline sits 4 pixels below the line so
    // that the digits look centred on it.
    mark(2, v, f.y.majorUnit, f.left, py, right, py, f.left - 6, py + 4);
  }
  svg += "</g>\n" + labels + "</g>\n";
}

void DrawSeries(std::string& svg, const Frame& f, const std::vector<PlottedSeries>& plotted) {
  // Points far outside the scales are pulled in to a distance the clip path still hides, so
  // that every coordinate stays a short number.
  auto clamp = [](double v) { return v < -1e6 ? -1e6 : v > 1e6 ? 1e6 : v; };
  // The url refers to the clipPath that DrawChartSvg writes with the id plot-area; the two names
  // have to change together.
  svg += "<g class=\"series\" clip-path=\"url(#plot-area)\" fill=\"none\" stroke-width=\"1.5\" stroke-linejoin=\"round\">\n";
  for (const PlottedSeries& s : plotted) {
    // Shared by all runs of the series, so a line broken by gaps becomes several polylines with
    // one index and one colour.
    const std::string head = "<polyline data-series=\"" + std::to_string(s.index) + "\" stroke=\"" + SeriesColour(s.index) + "\"";
    for (const auto& run : s.runs) {
      svg += head;
      svg += " points=\"";
      for (size_t k = 0; k < run.size(); ++k) {
        if (k) svg += ' ';
        AppendPixel(svg, clamp(f.PixelX(run[k].x)));
        svg += ',';
        AppendPixel(svg, clamp(f.PixelY(run[k].y)));
      }
      // The cells' values themselves, exactly as they read back.
      svg += "\" data-points=\"";
      for (size_t k = 0; k < run.size(); ++k) {
        if (k) svg += ' ';
        AppendNumber(svg, run[k].x);
        svg += ',';
        AppendNumber(svg, run[k].y);
      }
      svg += "\"/>\n";
    }
  }
  svg += "</g>\n";
}

void DrawLegend(std::string& svg, const Frame& f, const std::vector<PlottedSeries>& plotted) {
  svg += "<g class=\"legend\" fill=\"#404040\">\n";
  double y = f.top + 8;
  for (const PlottedSeries& s : plotted) {
    // Rows stand 16 pixels apart. With the default size the first is at 44 and the bottom edge at
    // 556, so 33 entries fit and the rest are left out.
    if (y > f.top + f.height) break;  // the host's legend, too, shows what fits
    const std::string name = s.name.empty() ? "Series " + std::to_string(s.index) : s.name;
    const double x = f.left + f.width + 14;
    svg += "<line stroke-width=\"2\" stroke=\"" + SeriesColour(s.index) + "\" x1=\"";
    AppendPixel(svg, x);
    svg += "\" y1=\"";
    AppendPixel(svg, y);
    svg += "\" x2=\"";
    AppendPixel(svg, x + 18);
    svg += "\" y2=\"";
    AppendPixel(svg, y);
    svg += "\"/><text x=\"";
    AppendPixel(svg, x + 24);
    svg += "\" y=\"";
    AppendPixel(svg, y + 4);
    // A series name is free text, and a raw & or < in it would break the XML.
    svg += "\">" + XmlEscaped(name) + "</text>\n";
    y += 16;
  }
  svg += "</g>\n";
}

}  // namespace

namespace {

// One extent per axis covers the points of all plotted series. Without points the extents stay
// empty, and ResolveAxisScale starts its fit from 0 to 1 for any bound that is not set.
DrawnScales ScalesOf(host::Chart& chart, const std::vector<PlottedSeries>& plotted) {
  DataExtent xs, ys;
  for (const PlottedSeries& s : plotted)
    for (const auto& run : s.runs)
      for (const ChartPoint& p : run) {
        xs.Add(p.x);
        ys.Add(p.y);
      }
  return {ResolveAxisScale(*chart.Axes(host::kCategoryAxis), xs), ResolveAxisScale(*chart.Axes(host::kValueAxis), ys)};
}

}  // namespace

bool HasSquareWindow(host::Chart& chart) {
  const host::Axis& x = *chart.Axes(host::kCategoryAxis);
  const host::Axis& y = *chart.Axes(host::kValueAxis);
  if (x.MinimumScaleIsAuto() || x.MaximumScaleIsAuto() || y.MinimumScaleIsAuto() || y.MaximumScaleIsAuto()) return false;
  // The spans are compared, not the bounds: x from -2 to 2 and y from 0 to 4 both span 4 and count
  // as square. The test for a positive span rules out a minimum at or above the maximum.
  const double spanX = x.MaximumScale() - x.MinimumScale(), spanY = y.MaximumScale() - y.MinimumScale();
  return spanX > 0 && spanX == spanY;
}

DrawnScales ChartScales(host::Chart& chart) {
  // A window set on both axes needs no reading of the series (tens of thousands of cells).
  if (ScaleIgnoresData(*chart.Axes(host::kCategoryAxis)) && ScaleIgnoresData(*chart.Axes(host::kValueAxis)))
    return ScalesOf(chart, {});
  return ScalesOf(chart, PlotChartSeries(chart));
}

ChartDrawing ReadChartDrawing(host::Chart& chart) {
  ChartDrawing drawing{chart.Name(), PlotChartSeries(chart), {}, HasSquareWindow(chart)};
  // Filled in afterwards because it needs the points just read; using them again avoids a second
  // reading of the cells and keeps scales and lines in agreement.
  drawing.scales = ScalesOf(chart, drawing.plotted);
  return drawing;
}

std::string DrawChartSvg(const ChartDrawing& drawing, const ChartPictureSize& size) {
  const std::vector<PlottedSeries>& plotted = drawing.plotted;
  const DrawnScales& scales = drawing.scales;
  // The size has a floor of 250 by 90, so the plot area is at least 10 by 10 even when a smaller
  // picture is asked for; otherwise the margins could make it negative.
  const double width = size.width > kLeft + kRight + 10 ? size.width : kLeft + kRight + 10;
  const double height = size.height > kTop + kBottom + 10 ? size.height : kTop + kBottom + 10;
  double plotWidth = width - kLeft - kRight, plotHeight = height - kTop - kBottom;
  // The default 560 by 520 area becomes 520 by 520. The legend is placed from the frame's width,
  // so it moves left along with the edge.
  if (drawing.squareWindow) plotWidth = plotHeight = std::min(plotWidth, plotHeight);
  const Frame f{kLeft, kTop, plotWidth, plotHeight, scales.x, scales.y};

  // A point takes some 50 characters: its pixels and its values.
  size_t points = 0;
  for (const PlottedSeries& s : plotted)
    for (const auto& run : s.runs) points += run.size();
  std::string svg;
  // An estimate to avoid repeated growth: 10,000 points reserve 648,192 bytes, and the string
  // still grows if that is too little.
  svg.reserve(8192 + points * 64);
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
  AppendNumber(svg, width);
  svg += "\" height=\"";
  AppendNumber(svg, height);
  svg += "\" font-family=\"sans-serif\" font-size=\"11\">\n<title>" + XmlEscaped(drawing.name) + "</title>\n";
  svg += "<defs><clipPath id=\"plot-area\"><rect";
  AppendPlotArea(svg, f);
  svg += "/></clipPath></defs>\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  DrawAxes(svg, f);
  DrawSeries(svg, f, plotted);
  // The frame carries the scales drawn, so that a reader of the picture finds them.
  svg += "<rect class=\"plot-frame\" fill=\"none\" stroke=\"#808080\"";
  for (const auto& [axis, s] : {std::pair{'x', f.x}, std::pair{'y', f.y}}) {
    for (const auto& [what, v] : {std::pair{"minimum", s.minimum}, std::pair{"maximum", s.maximum},
                                  std::pair{"major-unit", s.majorUnit}}) {
      svg += std::string(" data-") + axis + "-" + what + "=\"";
      AppendNumber(svg, v);
      svg += '"';
    }
  }
  AppendPlotArea(svg, f);
  svg += "/>\n";
  DrawLegend(svg, f, plotted);
  svg += "</svg>\n";
  return svg;
}

}  // namespace palvex::headless
