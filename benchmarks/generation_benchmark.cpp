// One calculate command of the finishing run on the template workbook: the worked example, and a
// module-10 gear of 80 teeth with a tool of matching size.
#include <benchmark/benchmark.h>

#include <memory>

#include "benchmarks/template_workbook.h"
#include "runtime/conversions.h"
#include "runtime/entry_table.h"

namespace {

using palvex::Value;

struct Workbook : palvex::benchmarks::TemplateWorkbook {
  void Press(const char* tab, const char* command) {
    app->Book().Sheet(tab).Select();
    palvex::EntryTable::Find(command)->invoke(nullptr, nullptr);
  }
  // Passes of tool 1 after a run; a message means the run stopped, which is no measurement.
  void Report(benchmark::State& state, const char* tab) {
    if (!app->Dialogs().Boxes().empty()) state.SkipWithError(app->Dialogs().Boxes().front().prompt.c_str());
    palvex::host::Worksheet& sheet = app->Book().Sheet(tab);
    state.counters["passes"] =
        palvex::vb::CDbl(sheet.Range("C18")->GetValue()) + palvex::vb::CDbl(sheet.Range("C19")->GetValue()) + 1;
  }
};

// Module 10, 80 teeth, 20 degrees, 15 degrees helix, with the standard rack and a tool of the
// same proportions as the worked example's, ten times its size.
void UseModule10Gear(Workbook& w, const char* tab, bool endMill) {
  const char* hob = "ホブ創成図";
  w.Put(hob, "C5", Value(80.0));
  w.Put(hob, "C6", Value(10.0));
  w.Put(hob, "C13", Value(80 * 10 / 0.965925826289068 + 20));
  w.Put(hob, "C19", Value(12.5));
  w.Put(hob, "C20", Value(15.707963267949));
  w.Put(hob, "C21", Value(22.5));
  w.Put(hob, "C22", Value(3.0));
  if (endMill) {
    w.Put(tab, "C32", Value(150.0));
    w.Put(tab, "C33", Value(80.0));
    w.Put(tab, "C34", Value(3.0));
    w.Put(tab, "C37", Value(50.0));
    w.Put(tab, "C39", Value(60.0));
  } else {
    w.Put(tab, "C32", Value(3.0));
    w.Put(tab, "C35", Value(50.0));
    w.Put(tab, "C36", Value(1000.0));
    w.Put(tab, "C37", Value(400.0));
    w.Put(tab, "C38", Value(200.0));
    w.Put(tab, "C40", Value(300.0));
  }
}

void EndMillWorkedExample(benchmark::State& state) {
  Workbook w;
  for (auto _ : state) w.Press("ｴﾝﾄﾞﾐﾙ創成図", "RunEndMillTool1");
  w.Report(state, "ｴﾝﾄﾞﾐﾙ創成図");
}
BENCHMARK(EndMillWorkedExample)->Unit(benchmark::kMillisecond);

void CutterWorkedExample(benchmark::State& state) {
  Workbook w;
  for (auto _ : state) w.Press("ﾃﾞｨｽｸｶｯﾀｰ創成図", "RunCutterTool1");
  w.Report(state, "ﾃﾞｨｽｸｶｯﾀｰ創成図");
}
BENCHMARK(CutterWorkedExample)->Unit(benchmark::kMillisecond);

void EndMillModule10Teeth80(benchmark::State& state) {
  Workbook w;
  UseModule10Gear(w, "ｴﾝﾄﾞﾐﾙ創成図", true);
  for (auto _ : state) w.Press("ｴﾝﾄﾞﾐﾙ創成図", "RunEndMillTool1");
  w.Report(state, "ｴﾝﾄﾞﾐﾙ創成図");
}
BENCHMARK(EndMillModule10Teeth80)->Unit(benchmark::kMillisecond);

void CutterModule10Teeth80(benchmark::State& state) {
  Workbook w;
  UseModule10Gear(w, "ﾃﾞｨｽｸｶｯﾀｰ創成図", false);
  for (auto _ : state) w.Press("ﾃﾞｨｽｸｶｯﾀｰ創成図", "RunCutterTool1");
  w.Report(state, "ﾃﾞｨｽｸｶｯﾀｰ創成図");
}
BENCHMARK(CutterModule10Teeth80)->Unit(benchmark::kMillisecond);

}  // namespace
