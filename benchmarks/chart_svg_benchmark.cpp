/*
 * Times the drawing of one chart as SVG text. The sheet, its 200,000 values and the series
 * bindings are made once before the loop, so they stay outside the measured time.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "headless/charts/chart_svg.h"
#include "headless/headless_application.h"

namespace {

using palvex::Value;
using palvex::ValueArray;

// A chart of one series over a 100,000-point outline bound to its sheet, drawn as a picture.
void DrawHundredThousandPointChart(benchmark::State& state) {
  palvex::headless::HeadlessApplication app;
  auto& sheet = app.Book().AddSheet("S", "wsS");
  ValueArray block = ValueArray::TwoD(1, 100000, 1, 2);
  for (int32_t i = 1; i <= 100000; ++i) {
    // The outline is a spiral with radius i * 0.001 and angle i * 0.0001 radians: the last point
    // lies at radius 100 after 10 radians, about 1.6 turns.
    block.At(i, 1) = Value(std::cos(i * 0.0001) * i * 0.001);
    block.At(i, 2) = Value(std::sin(i * 0.0001) * i * 0.001);
  }
  sheet.Range("B4:C100003")->SetValue(Value(std::move(block)));
  auto chart = sheet.AddChart("グラフ 1", 1);
  chart->FullSeries(1)->SetXValues(sheet.Range("B4:B100003"));
  chart->FullSeries(1)->SetValues(sheet.Range("C4:C100003"));
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string svg = palvex::headless::DrawChartSvg(*chart);
    bytes = svg.size();
    benchmark::DoNotOptimize(svg.data());
  }
  state.counters["svg_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(DrawHundredThousandPointChart)->Unit(benchmark::kMillisecond);

}  // namespace
