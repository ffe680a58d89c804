// Time of one generated tooth space (rack positions and the envelope march) for a module-2 and
// a module-10 gear, each cut by its standard rack rolled in twentieths of the pitch.
#include <benchmark/benchmark.h>

#include "geometry/presence_flag.h"
#include "profiles/hob_profile.h"
#include "runtime/program_constants.h"

namespace {

palvex::HobProfile StandardRack(double mn) {
  palvex::HobProfile hob;
  hob.SetNormalModule(mn);
  hob.SetPressureAngle(20);
  hob.SetToothThickness(palvex::kPi15 * mn / 2);
  hob.SetAddendum(1.25 * mn);
  hob.SetWholeDepth(2.25 * mn);
  hob.SetTipRadius(0.375 * mn);
  hob.SetTipChamfer(palvex::PresenceFlag::kAbsent);
  hob.SetProtuberance(palvex::PresenceFlag::kAbsent);
  return hob;
}

// Arguments: the module, then the teeth.
void BM_GeneratedTooth(benchmark::State& state) {
  palvex::HobProfile hob = StandardRack(static_cast<double>(state.range(0)));
  const double z = static_cast<double>(state.range(1));
  int64_t rows = 0;
  for (auto _ : state) {
    palvex::PointArray g = hob.GeneratedTooth(5, z, 15, 0.2, 1, 20);
    rows = g.UBound(1);
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_GeneratedTooth)->Args({2, 31})->Args({10, 31})->Unit(benchmark::kMillisecond);

}  // namespace
