// The workbook interface's own numbers: the window of its hob-outline chart, and the conversion
// sheet's formulas over the worked gear for each given kind.
#include <string>

#include "headless/test_host.h"
#include "runtime/reset_registry.h"
#include "tools/wordsize_dump/dump_tables.h"
#include "workbook/hob_data_sheet.h"

namespace palvex::wordsize {

void DumpWorkbookInputs(DumpWriter& out) {
  const double outlines[][4] = {{-4, 4, -2, 3}, {-2, 2, -9, 1}, {-3.2, 3.2, -2.5, 2.5}, {-1.1, 1.1, -7.7, 0.3}};
  for (const auto& o : outlines) {
    const workbook::OutlineChartWindow w = workbook::HobOutlineWindow(o[0], o[1], o[2], o[3]);
    const std::string key = "outline " + HexText(o[0]) + " " + HexText(o[3]);
    out.Number(key + " xLow", w.xLow);
    out.Number(key + " xHigh", w.xHigh);
    out.Number(key + " yLow", w.yLow);
    out.Number(key + " yHigh", w.yHigh);
  }

  struct Given {
    const char* kind;
    double value, parameter;
  };
  const Given givens[] = {{"歯直転位係数", 0.12, 0}, {"軸直転位係数", 0.1, 0}, {"OBD", 67.2, 3.5}, {"ﾏﾀｷﾞ歯厚", 21.7, 4}};
  for (const Given& g : givens) {
    ResetRegistry::ResetAll();
    headless::TestHost host;
    host::Worksheet& sheet = host.SheetByCode("wsThicknessConversion");
    sheet.Range("C12")->SetValue(Value(g.kind));
    sheet.Range("C13")->SetValue(Value(g.value));
    sheet.Range("C14")->SetValue(Value(g.parameter));
    for (const char* cell : {"G11", "G12", "G13", "J13", "G15", "J15"})
      out.Item(std::string("conversion ") + g.kind + " " + cell, sheet.Range(cell)->GetValue());
  }
  ResetRegistry::ResetAll();
}

}  // namespace palvex::wordsize
