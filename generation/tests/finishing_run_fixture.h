#pragma once
// The headless workbook from the template, with helpers to type into tool columns, press the
// calculate commands and read back blocks, charts and messages.
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <string>
#include <vector>

#include "generation/generation_sheets.h"
#include "headless/headless_application.h"
#include "headless/workbook_template.h"
#include "runtime/entry_table.h"
#include "runtime/reset_registry.h"

namespace palvex::generation {

struct ToolCommand {
  const char* command;
  const GenerationSheetKind* kind;
  int16_t tool;
  int16_t toolColumn() const { return static_cast<int16_t>(tool + 2); }
  int16_t resultColumn() const { return static_cast<int16_t>(13 * (tool - 1) + 2); }
  int16_t coordColumn() const { return static_cast<int16_t>(6 * (tool - 1) + 2); }
  int16_t firstSeries() const { return static_cast<int16_t>(2 * tool - 1); }
  int16_t overlaySeries() const { return static_cast<int16_t>(firstSeries() + (kind->endMill ? 6 : 12)); }
};
// Test names show the case's name, not the bytes of the struct.
inline void PrintTo(const ToolCommand& c, std::ostream* os) { *os << c.command; }

class FinishingRunFixture {
 public:
  FinishingRunFixture() : app_(std::make_unique<headless::HeadlessApplication>(headless::DefaultTemplateFolder())) {
    host::BoundApplication() = app_.get();
    ResetRegistry::ResetAll();  // every test starts from freshly loaded module state
  }

  headless::HeadlessApplication& App() { return *app_; }
  host::Worksheet& Tab(const char* tab) { return app_->Book().Sheet(tab); }

  // Writes as the user or a test would, whatever the sheet's protection, which stays as it was.
  void Put(const char* tab, int32_t row, int32_t column, const Value& v) {
    host::Worksheet& sheet = Tab(tab);
    const bool wasProtected = sheet.ProtectContents();
    sheet.Unprotect();
    sheet.Cells(row, column)->SetValue(v);
    if (wasProtected) sheet.Protect();
  }
  Value Get(const char* tab, int32_t row, int32_t column) { return Tab(tab).Cells(row, column)->GetValue(); }
  double Number(const char* tab, int32_t row, int32_t column) { return Get(tab, row, column).AsDouble(); }

  // Presses a calculate command with its generation sheet active.
  void Press(const ToolCommand& c) {
    Tab(c.kind->generationTab).Select();
    Call(c.command);
  }
  void Call(const char* entry, void* const* args = nullptr) {
    const EntryDescriptor* e = EntryTable::Find(entry);
    ASSERT_NE(e, nullptr) << entry;
    e->invoke(nullptr, args);
  }

  // The rows of a tool's coordinate block, down to its first empty row.
  std::vector<std::vector<Value>> Coordinates(const ToolCommand& c) {
    std::vector<std::vector<Value>> rows;
    for (int32_t r = 8; !Get(c.kind->coordinatesTab, r, c.coordColumn()).IsEmpty(); ++r) {
      std::vector<Value> row;
      for (int32_t k = 0; k < 6; ++k) row.push_back(Get(c.kind->coordinatesTab, r, c.coordColumn() + k));
      rows.push_back(row);
    }
    return rows;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> prompts;
    for (const auto& box : app_->Dialogs().Boxes()) prompts.push_back(box.prompt);
    return prompts;
  }

  // "sheet!$A$1:$A$9" of a series' x or y values, "" when unbound.
  std::string SeriesX(const char* tab, int32_t n) { return Source(Tab(tab).ChartObject("グラフ 1")->FullSeries(n)->XValues()); }
  std::string SeriesY(const char* tab, int32_t n) { return Source(Tab(tab).ChartObject("グラフ 1")->FullSeries(n)->Values()); }
  static std::string Source(const host::RangePtr& r) { return r ? r->Sheet().Name() + "!" + r->Address() : ""; }

 private:
  std::unique_ptr<headless::HeadlessApplication> app_;
};

}  // namespace palvex::generation
