// The end-mill result sheet filled to its last row: one tool at the most passes the sheet takes
// (its point tables end on row 1,048,576), calculated and saved as .xlsx. Reported: the cells the
// result sheet holds, the heap the headless host spends on each of them, and the process's peak
// resident memory (run this benchmark alone for that figure: the peak is the whole process's).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <filesystem>

#include "benchmarks/template_workbook.h"
#include "headless/workbook/headless_worksheet.h"
#include "headless/xlsx/workbook_save.h"
#include "runtime/conversions.h"
#include "runtime/entry_table.h"

namespace {

using palvex::Value;

// Passes whose point tables (76 outline points and two gap rows a pass) reach the sheet's end.
constexpr double kTipPasses = 13442;

size_t HeapInUse() { return mallinfo2().uordblks; }

double PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024;
}

void EndMillResultSheetAtItsLimit(benchmark::State& state) {
  const std::filesystem::path saved = std::filesystem::temp_directory_path() / "palvex-limit-benchmark.xlsx";
  for (auto _ : state) {
    state.PauseTiming();
    palvex::benchmarks::TemplateWorkbook w;
    const char* tab = "ｴﾝﾄﾞﾐﾙ創成図";
    w.Put(tab, "C20", Value("あり"));
    w.Put(tab, "C21", Value(kTipPasses));
    w.Put(tab, "C22", Value(0.0));
    w.app->Book().Sheet(tab).Select();
    auto& result = static_cast<palvex::headless::HeadlessWorksheet&>(w.app->Book().SheetByCodeName("wsEndmilResult"));
    const size_t cellsBefore = result.Store().FilledCount();
    state.ResumeTiming();

    palvex::EntryTable::Find("RunEndMillTool1")->invoke(nullptr, nullptr);
    if (!w.app->Dialogs().Boxes().empty()) {
      state.SkipWithError(w.app->Dialogs().Boxes().front().prompt.c_str());
      break;
    }
    palvex::headless::SaveWorkbookXlsx(w.app->Book(), saved.string());
    state.PauseTiming();
    state.counters["peak_rss_MB"] = PeakResidentBytes() / 1e6;
    // The heap the filled cells take, from a copy of the store, so that the run's own tables,
    // which the library keeps, are not counted (taken after the peak was read).
    const size_t before = HeapInUse();
    auto copy = std::make_unique<palvex::headless::CellStore>(result.Store());
    const size_t perStore = HeapInUse() - before;
    copy.reset();
    state.counters["cells"] = static_cast<double>(result.Store().FilledCount() - cellsBefore);
    state.counters["bytes_per_cell"] = static_cast<double>(perStore) / static_cast<double>(result.Store().FilledCount());
    state.ResumeTiming();
  }
  std::filesystem::remove(saved);
}
BENCHMARK(EndMillResultSheetAtItsLimit)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
