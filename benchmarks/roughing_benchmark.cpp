// A roughing run of all six slots of the worked example: slots 1, 3 and 5 with its end mill,
// slots 2, 4 and 6 with its disk cutter, each with the example's four passes.
#include <benchmark/benchmark.h>

#include "generation/rough_commands.h"
#include "generation/tests/roughing_workbook.h"

namespace {

using palvex::roughing::testing::RoughingWorkbook;

void SixSlots(benchmark::State& state, const char* sweepOption) {
  RoughingWorkbook wb;
  for (int32_t slot = 3; slot <= 6; ++slot) wb.CopySlot(slot % 2 == 1 ? 3 : 5, 2 * slot + 1);
  for (auto _ : state) {
    for (int16_t slot = 1; slot <= 6; ++slot) {
      wb.Input("粗加工", "B36", palvex::Value(sweepOption));
      palvex::roughing::RunRoughSlot(slot);
    }
  }
  if (!wb.Messages().empty()) state.SkipWithError(wb.Messages().front().c_str());
}

void BM_RoughingSixSlotsOutlinePath(benchmark::State& state) { SixSlots(state, "なし"); }
void BM_RoughingSixSlotsSweptSection(benchmark::State& state) { SixSlots(state, "あり"); }

}  // namespace

BENCHMARK(BM_RoughingSixSlotsOutlinePath)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoughingSixSlotsSweptSection)->Unit(benchmark::kMillisecond);
