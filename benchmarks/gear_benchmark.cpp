// Time of one over-ball diameter (an inverse-involute iteration and the thickness kind behind
// it) and of a flank list of 10,000 points (5,000 a flank and the separator).
#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/gear.h"

namespace {

palvex::Gear SheetGear() {
  palvex::Gear g;
  g.SetTeethCount(31);
  g.SetNormalModule(2);
  g.SetNormalPressureAngle(20);
  g.SetHelixAngle(15);
  g.SetThicknessKind(palvex::ThicknessInputKind::kSpan);
  g.SetThicknessValue(22.034);
  g.SetMeasureParameter(4);
  return g;
}

void BM_GearOverBallDiameter(benchmark::State& state) {
  palvex::Gear g = SheetGear();
  double dp = 3.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(dp);
    benchmark::DoNotOptimize(g.OverBallDiameter(dp));
  }
}
BENCHMARK(BM_GearOverBallDiameter);

void BM_GearFlankPoints10000(benchmark::State& state) {
  palvex::Gear g = SheetGear();
  // The diameter whose roll angle ends half a step past 4,999 steps of 0.2 degrees.
  double rollEnd = 4999.5 * (0.2 * 3.14159265358979 / 180);
  double d = g.BaseDiameter() * std::sqrt(1 + rollEnd * rollEnd);
  double theta = g.BaseSpaceAngleDeg();
  if (g.FlankPoints(d, theta).Count(1) != 10001) {
    state.SkipWithError("the flank list does not have 10,000 points");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(g.FlankPoints(d, theta));
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_GearFlankPoints10000)->Unit(benchmark::kMicrosecond);

}  // namespace
