#pragma once
// The repository's workbook with its worked example (a helical gear z = 30, mn = 2, 20 degrees,
// 15 degrees cut with a standard hob rack; roughing slot 1 an end mill, slot 2 a disk cutter),
// bound as the library's host for the length of a test, with the program-wide reset before and
// after so that no module state passes from one test to the next.
#include <string>
#include <vector>

#include "headless/test_host.h"
#include "runtime/reset_registry.h"

namespace palvex::roughing::testing {

struct RoughingWorkbook {
  headless::TestHost host;
  headless::HeadlessApplication& app;

  RoughingWorkbook() : app(host.App()) { ResetRegistry::ResetAll(); }
  ~RoughingWorkbook() { ResetRegistry::ResetAll(); }
  RoughingWorkbook(const RoughingWorkbook&) = delete;
  RoughingWorkbook& operator=(const RoughingWorkbook&) = delete;

  host::Worksheet& Sheet(const std::string& tab) { return host.Sheet(tab); }
  Value Cell(const std::string& tab, int32_t row, int32_t column) { return Sheet(tab).Cells(row, column)->GetValue(); }

  // Writes an input with the sheet's protection lifted for the moment and events off, as a
  // test's own preparation.
  void Input(const std::string& tab, const std::string& address, const Value& v) {
    host::Worksheet& sheet = Sheet(tab);
    const bool wasProtected = sheet.ProtectContents();
    const bool events = app.EnableEvents();
    app.SetEnableEvents(false);
    sheet.Unprotect();
    sheet.Range(address)->SetValue(v);
    if (wasProtected) sheet.Protect();
    app.SetEnableEvents(events);
  }
  void Input(const std::string& tab, int32_t row, int32_t column, const Value& v) {
    Input(tab, Sheet(tab).Cells(row, column)->Address(), v);
  }

  // The tool rows and the offset table of one slot copied into another slot's column pair.
  void CopySlot(int32_t fromColumn, int32_t toColumn) {
    host::Worksheet& rough = Sheet("粗加工");
    for (auto [first, last] : {std::pair{4, 17}, std::pair{23, 226}}) {
      const Value block = rough.Range(rough.Cells(first, fromColumn), rough.Cells(last, fromColumn + 1))->GetValue();
      Input("粗加工", rough.Range(rough.Cells(first, toColumn), rough.Cells(last, toColumn + 1))->Address(), block);
    }
  }

  std::vector<std::string> Messages() { return host.Prompts(); }
};

}  // namespace palvex::roughing::testing
