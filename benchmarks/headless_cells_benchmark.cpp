#include <benchmark/benchmark.h>

#include "headless/headless_application.h"
#include "headless/workbook/headless_range.h"
#include "headless/workbook_template.h"

namespace {

using palvex::Value;
using palvex::ValueArray;

ValueArray Block() {
  ValueArray block = ValueArray::TwoD(1, 100000, 1, 2);
  for (int32_t i = 1; i <= 100000; ++i) {
    block.At(i, 1) = Value(i * 0.001);
    block.At(i, 2) = Value(i * 0.002);
  }
  return block;
}

// One assignment of a 100,000 x 2 block of doubles, as the result writers do.
void WriteBlock(benchmark::State& state) {
  const Value block(Block());
  for (auto _ : state) {
    palvex::headless::HeadlessApplication app;
    auto& sheet = app.Book().AddSheet("S", "wsS");
    sheet.Range("B4:C100003")->SetValue(block);
    benchmark::DoNotOptimize(sheet.Store().FilledCount());
  }
}
BENCHMARK(WriteBlock)->Unit(benchmark::kMillisecond);

// Clearing rows 4..900003 of six columns after such a block.
void ClearSixColumns(benchmark::State& state) {
  const Value block(Block());
  for (auto _ : state) {
    state.PauseTiming();
    palvex::headless::HeadlessApplication app;
    auto& sheet = app.Book().AddSheet("S", "wsS");
    sheet.Range("B4:C100003")->SetValue(block);
    sheet.Range("D4:E100003")->SetValue(block);
    sheet.Range("F4:G100003")->SetValue(block);
    state.ResumeTiming();
    sheet.Range("B4:G900003")->ClearContents();
    benchmark::DoNotOptimize(sheet.Store().FilledCount());
  }
}
BENCHMARK(ClearSixColumns)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// 100,000 writes of one cell each into the template workbook, events off, as a writer that
// goes cell by cell does.
void WriteCellsOneByOne(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    palvex::headless::HeadlessApplication app(palvex::headless::DefaultTemplateFolder());
    auto& sheet = static_cast<palvex::headless::HeadlessWorksheet&>(app.Book().SheetByCodeName("wsRoughResult"));
    sheet.Unprotect();
    app.SetEnableEvents(false);
    state.ResumeTiming();
    for (int32_t r = 4; r < 100004; ++r) sheet.Cells(r, 2)->SetValue(Value(r * 0.5));
    benchmark::DoNotOptimize(sheet.Store().FilledCount());
  }
}
BENCHMARK(WriteCellsOneByOne)->Unit(benchmark::kMillisecond);

}  // namespace
