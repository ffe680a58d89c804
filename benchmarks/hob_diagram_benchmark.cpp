// One full refresh of the hob generation diagram on the template workbook: the worked helical gear
// and a spur gear given by its over-ball diameter (four more tables).
#include <benchmark/benchmark.h>

#include "benchmarks/template_workbook.h"
#include "runtime/entry_table.h"

namespace {

using palvex::Value;

struct Workbook : palvex::benchmarks::TemplateWorkbook {
  void Put(const char* address, const Value& v) { TemplateWorkbook::Put("ホブ創成図", address, v); }
};

void Refresh(benchmark::State& state, Workbook& w) {
  const palvex::EntryDescriptor* refresh = palvex::EntryTable::Find("RefreshHobGenerationDiagram");
  for (auto _ : state) refresh->invoke(nullptr, nullptr);
  if (!w.app->Dialogs().Boxes().empty()) state.SkipWithError(w.app->Dialogs().Boxes().front().prompt.c_str());
}

void BM_HobDiagramWorkedGear(benchmark::State& state) {
  Workbook w;
  Refresh(state, w);
}
BENCHMARK(BM_HobDiagramWorkedGear)->Unit(benchmark::kMillisecond);

void BM_HobDiagramOverBallSpurGear(benchmark::State& state) {
  Workbook w;
  w.Put("C5", Value(20.0));
  w.Put("C6", Value(3.0));
  w.Put("C8", Value(0.0));
  w.Put("C9", Value(std::string("OBD")));
  w.Put("C10", Value(68.3377430710659));
  w.Put("C11", Value(68.3377430710659));
  w.Put("C12", Value(5.25));
  w.Put("C13", Value(67.2));
  w.Put("C19", Value(3.75));
  w.Put("C20", Value(4.71238898038469));
  w.Put("C21", Value(6.75));
  w.Put("C22", Value(1.14));
  Refresh(state, w);
}
BENCHMARK(BM_HobDiagramOverBallSpurGear)->Unit(benchmark::kMillisecond);

}  // namespace
