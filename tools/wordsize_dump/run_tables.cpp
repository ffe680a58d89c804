#include <stdexcept>
#include <string>
#include <vector>

#include "layout/sheets.h"
#include "generation/generation_sheets.h"
#include "generation/pass_corrections.h"
#include "generation/rough_commands.h"
#include "generation/roughing_sheets.h"
#include "generation/semitop_generation.h"
#include "headless/test_host.h"
#include "runtime/entry_table.h"
#include "runtime/reset_registry.h"
#include "tools/wordsize_dump/dump_tables.h"

namespace palvex::wordsize {
namespace {

using generation::GenerationSheetKind;

// The repository's workbook with its worked example, bound as the library's host, every module
// state reset before and after.
class Workbook {
 public:
  Workbook() { ResetRegistry::ResetAll(); }
  ~Workbook() { ResetRegistry::ResetAll(); }

  host::Worksheet& Tab(const std::string& tab) { return host_.Sheet(tab); }
  host::Worksheet& Code(const std::string& codeName) { return host_.SheetByCode(codeName); }

  // Writes as the user would, whatever the sheet's protection, which stays as it was.
  void Put(const std::string& tab, int32_t row, int32_t column, const Value& v) { Put(Tab(tab), row, column, v); }
  void Put(host::Worksheet& sheet, int32_t row, int32_t column, const Value& v) {
    const bool wasProtected = sheet.ProtectContents();
    const bool events = host_.App().EnableEvents();
    host_.App().SetEnableEvents(false);
    sheet.Unprotect();
    sheet.Cells(row, column)->SetValue(v);
    if (wasProtected) sheet.Protect();
    host_.App().SetEnableEvents(events);
  }

  // A command as the sheet's button calls it, with that sheet active.
  void Press(const std::string& tab, const char* entry) {
    Tab(tab).Select();
    const EntryDescriptor* e = EntryTable::Find(entry);
    if (!e) throw std::runtime_error(std::string("no entry ") + entry);
    e->invoke(nullptr, nullptr);
  }

  // A run that shows a message did not compute what the dump is meant to hold.
  void ExpectNoMessages(const std::string& what) {
    if (!host_.Prompts().empty()) throw std::runtime_error(what + ": " + host_.Prompts().front());
  }

  void DumpRange(DumpWriter& out, const std::string& tab, const std::string& address) {
    out.Block("run/" + label_ + "/" + tab + "!" + address, Tab(tab).Range(address)->GetValue());
  }
  void SetLabel(std::string label) { label_ = std::move(label); }

 private:
  headless::TestHost host_;
  std::string label_;
};

struct FinishingCommand {
  const char* entry;
  const GenerationSheetKind* kind;
  int16_t tool;
};

const FinishingCommand kFinishingCommands[] = {
    {"RunEndMillTool1", &generation::kEndMillSheets, 1}, {"RunEndMillTool2", &generation::kEndMillSheets, 2},
    {"RunEndMillTool3", &generation::kEndMillSheets, 3}, {"RunCutterTool1", &generation::kCutterSheets, 1},
    {"RunCutterTool2", &generation::kCutterSheets, 2},   {"RunCutterTool3", &generation::kCutterSheets, 3},
};

// Row 5 (the cutter tilt) and the coordinate rows of one tool, and its result block.
void DumpToolBlocks(DumpWriter& out, Workbook& wb, const FinishingCommand& c) {
  host::Worksheet& coordinates = wb.Tab(c.kind->coordinatesTab);
  const int32_t coordColumn = 6 * (c.tool - 1) + 2;
  auto range = [](host::Worksheet& sheet, int32_t r1, int32_t c1, int32_t r2, int32_t c2) {
    return sheet.Range(sheet.Cells(r1, c1), sheet.Cells(r2, c2))->Address();
  };
  wb.DumpRange(out, c.kind->coordinatesTab, range(coordinates, 5, coordColumn, 5, coordColumn + 5));
  wb.DumpRange(out, c.kind->coordinatesTab, range(coordinates, 8, coordColumn, 9008, coordColumn + 5));
  host::Worksheet& result = wb.Tab(c.kind->resultTab);
  const int32_t resultColumn = 13 * (c.tool - 1) + 2;
  wb.DumpRange(out, c.kind->resultTab,
               range(result, generation::kResultFirstRow, resultColumn, generation::kResultClearLastRow,
                     resultColumn + generation::kResultBlockColumns - 1));
}

}  // namespace

// The three end-mill and three disk-cutter tools of the worked example, each run once.
void DumpFinishingRuns(DumpWriter& out) {
  Workbook wb;
  wb.SetLabel("finishing");
  for (const FinishingCommand& c : kFinishingCommands) {
    wb.Press(c.kind->generationTab, c.entry);
    wb.ExpectNoMessages(c.entry);
    DumpToolBlocks(out, wb, c);
  }
}

// The tip chamfer and the rough stock profile, then two end-mill runs corrected to a target
// across the root of the first tool's tooth space, one along X and one along C.
void DumpTipChamferRun(DumpWriter& out) {
  Workbook wb;
  wb.SetLabel("tip chamfer");
  wb.Press(generation::kSemitopGenerationTab, "RunSemitopTool");
  wb.Press(generation::kSemitopGenerationTab, "WriteRoughStockProfile");
  host::Worksheet& targetSheet = wb.Code("wsHobChartData");
  const double target[3][2] = {{-3, 29.4}, {0, 29.2}, {3, 29.0}};
  for (int32_t k = 0; k < 3; ++k) {
    wb.Put(targetSheet, 14 + k, generation::kTargetXColumn, Value(target[k][0]));
    wb.Put(targetSheet, 14 + k, generation::kTargetYColumn, Value(target[k][1]));
  }
  const char* endMillTab = generation::kEndMillSheets.generationTab;
  wb.Put(endMillTab, generation::ToolRow::kCorrectionDirection, 3, Value(generation::kCorrectAlongX));
  wb.Put(endMillTab, generation::ToolRow::kCorrectionDirection, 5, Value(generation::kCorrectAlongC));
  for (const FinishingCommand& c : {kFinishingCommands[0], kFinishingCommands[2]}) {
    wb.Press(endMillTab, c.entry);
    DumpToolBlocks(out, wb, c);
  }
  wb.ExpectNoMessages("tip chamfer and corrected runs");
  wb.DumpRange(out, generation::kSemitopCoordinatesTab, "B5:G8");
  wb.DumpRange(out, generation::kSemitopResultTab, "B7:R400");
  wb.DumpRange(out, generation::kRoughResultTab, "AM4:AN400");
}

// Both roughing slots of the worked example (an end mill and a disk cutter), with the outline
// path and with swept sections.
void DumpRoughingRuns(DumpWriter& out) {
  for (const char* sweep : {"なし", "あり"}) {
    Workbook wb;
    wb.SetLabel(std::string("roughing sweep ") + sweep);
    host::Worksheet& rough = wb.Tab(layout::TabName(layout::SheetId::wsRoughGeneration));
    const auto sweepCell = rough.Range(roughing::kSweepOptionCell);
    wb.Put(layout::TabName(layout::SheetId::wsRoughGeneration), sweepCell->Row(), sweepCell->Column(), Value(sweep));
    for (int16_t slot : {1, 2}) roughing::RunRoughSlot(slot);
    wb.ExpectNoMessages(std::string("roughing sweep ") + sweep);
    wb.DumpRange(out, layout::TabName(layout::SheetId::wsRoughCoordinates), "B5:G20");
    wb.DumpRange(out, layout::TabName(layout::SheetId::wsRoughResult), "B4:M20000");
  }
}

}  // namespace palvex::wordsize
