#include "headless/charts/chart_points.h"

#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

// The cells of a bound range in reading order (a one-column block, as the series bind them),
// as an array whose items are read in place: a series holds up to tens of thousands of cells.
Value CellsOf(const host::Range& range) {
  Value v = range.GetValue();
  if (v.IsArray()) return v;
  ValueArray one = ValueArray::TwoD(1, 1, 1, 1);
  one.At(1, 1) = std::move(v);
  return Value(std::move(one));
}

// A column of width 0 hides its cells, and the host plots visible cells only.
bool Hidden(const host::Range& range) {
  try {
    const Value width = range.GetFormat("ColumnWidth");
    return width.IsNumber() && width.AsDouble() == 0;
  } catch (const RuntimeError&) {
    return false;
  }
}

enum class Cell { Point, Gap, Skip };

Cell Classify(const Value& v) {
  if (v.IsEmpty()) return Cell::Gap;
  if (v.IsError() && v.AsErrorCode() == kCellErrorNA) return Cell::Skip;
  return Cell::Point;
}

// Texts, Booleans and other errors plot as 0, as the host plots them.
double Coordinate(const Value& v) { return v.IsNumber() ? v.AsDouble() : 0.0; }

}  // namespace

std::vector<PlottedSeries> PlotChartSeries(host::Chart& chart) {
  std::vector<PlottedSeries> plotted;
  for (int32_t i = 1; i <= chart.SeriesCount(); ++i) {
    const auto series = chart.FullSeries(i);
    if (series->IsFiltered()) continue;
    const host::RangePtr yRange = series->Values();
    if (!yRange) continue;
    const host::RangePtr xRange = series->XValues();
    if (Hidden(*yRange) || (xRange && Hidden(*xRange))) continue;

    const Value yCells = CellsOf(*yRange);
    const Value xCells = xRange ? CellsOf(*xRange) : Value(ValueArray());
    const std::vector<Value>& ys = yCells.AsArray().Items();
    const std::vector<Value>& xs = xCells.AsArray().Items();
    bool byIndex = !xRange;
    if (xRange) {
      // One x that is neither a number nor a gap makes the host number the points 1, 2, 3 ...
      for (const Value& x : xs)
        if (!x.IsEmpty() && !x.IsNumber() && !x.IsError()) byIndex = true;
    }
    const size_t n = byIndex ? ys.size() : std::min(ys.size(), xs.size());

    PlottedSeries s{i, series->Name(), {}};
    std::vector<ChartPoint> run;
    auto endRun = [&] {
      if (!run.empty()) s.runs.push_back(std::move(run));
      run.clear();
    };
    for (size_t k = 0; k < n; ++k) {
      const Cell cy = Classify(ys[k]);
      const Cell cx = byIndex ? Cell::Point : Classify(xs[k]);
      if (cx == Cell::Gap || cy == Cell::Gap) {
        endRun();
        continue;
      }
      if (cx == Cell::Skip || cy == Cell::Skip) continue;
      run.push_back({byIndex ? static_cast<double>(k + 1) : Coordinate(xs[k]), Coordinate(ys[k])});
    }
    endRun();
    plotted.push_back(std::move(s));
  }
  return plotted;
}

}  // namespace palvex::headless
