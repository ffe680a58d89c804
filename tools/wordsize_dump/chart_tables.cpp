#include <string>

#include "charts/axis_windows.h"
#include "headless/test_host.h"
#include "runtime/entry_table.h"
#include "runtime/reset_registry.h"
#include "tools/wordsize_dump/dump_tables.h"

namespace palvex::wordsize {
namespace {

void Window(DumpWriter& out, const std::string& key, const charts::AxisWindow& w) {
  out.Number(key + ".valueMin", w.valueMin);
  out.Number(key + ".valueMax", w.valueMax);
  out.Number(key + ".categoryMin", w.categoryMin);
  out.Number(key + ".categoryMax", w.categoryMax);
}

// Each window, or the error it raised.
template <class Compute>
void WindowCase(DumpWriter& out, const std::string& key, Compute compute) {
  try {
    Window(out, key, compute());
  } catch (const RuntimeError& e) {
    out.Item(key, Value("error " + std::to_string(e.Number())));
  }
}

void DumpDiagram(DumpWriter& out, const std::string& key, headless::TestHost& host) {
  EntryTable::Find("RefreshHobGenerationDiagram")->invoke(nullptr, nullptr);
  out.Block(key + ".results", host.Cell("ホブ創成図", "S5:S11"));
  out.Block(key + ".tables", host.Sheet("グラフデータ").Range("B4:AI3000")->GetValue());
}

void Put(headless::TestHost& host, const char* address, const Value& v) {
  host::Worksheet& sheet = host.Sheet("ホブ創成図");
  sheet.Unprotect();
  sheet.Range(address)->SetValue(v);
  sheet.Protect();
}

}  // namespace

void DumpChartWindows(DumpWriter& out) {
  Sequence seq;
  for (int i = 0; i < 40; ++i) {
    const double dfg = seq.Next(10, 400);
    const double da = dfg + seq.Next(-1, 40);
    const auto z = static_cast<int32_t>(seq.Next(0, 150));
    const std::string key = "window." + std::to_string(i);
    WindowCase(out, key + ".upright", [&] { return charts::UprightToothSpaceWindow(da, dfg); });
    WindowCase(out, key + ".sideways", [&] { return charts::SidewaysToothSpaceWindow(da, dfg); });
    WindowCase(out, key + ".generation", [&] { return charts::GenerationChartWindow(z, da, dfg); });
    WindowCase(out, key + ".overlay", [&] { return charts::OverlayChartWindow(da, dfg); });
  }
}

void DumpHobDiagrams(DumpWriter& out) {
  ResetRegistry::ResetAll();
  {
    headless::TestHost host;
    DumpDiagram(out, "hobDiagram.worked", host);
    // The same gear cut by a hob with a tip chamfer from 4 mm at 40 degrees.
    Put(host, "C23", Value(std::string("あり")));
    Put(host, "C24", Value(4.0));
    Put(host, "C25", Value(40.0));
    DumpDiagram(out, "hobDiagram.chamfered", host);
    Put(host, "C23", Value(std::string("なし")));
    // A spur gear given by its over-ball diameter, finished a little thinner than cut.
    Put(host, "C5", Value(20.0));
    Put(host, "C6", Value(3.0));
    Put(host, "C8", Value(0.0));
    Put(host, "C9", Value(std::string("OBD")));
    Put(host, "C10", Value(68.3377430710659));
    Put(host, "C11", Value(68.2));
    Put(host, "C12", Value(5.25));
    Put(host, "C13", Value(67.2));
    Put(host, "C19", Value(3.75));
    Put(host, "C20", Value(4.71238898038469));
    Put(host, "C21", Value(6.75));
    Put(host, "C22", Value(0.6));
    DumpDiagram(out, "hobDiagram.overBall", host);
  }
  ResetRegistry::ResetAll();
}

}  // namespace palvex::wordsize
