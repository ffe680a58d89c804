#include "layout/workbook_census.h"

#include "layout/cell_census.h"
#include "layout/control_census.h"
#include "layout/shared_cells.h"
#include "layout/sheets.h"
#include "runtime/runtime_error.h"

namespace palvex::layout {
namespace {

// Looked up by walking the sheets, so that a missing one is an answer and not a host error.
host::Worksheet* Find(host::Workbook& book, const SheetEntry& entry) {
  const bool byTabOnly = entry.reach == kByTab;
  for (int32_t i = 1; i <= book.SheetCount(); ++i) {
    host::Worksheet& sheet = book.Sheet(i);
    if (byTabOnly ? sheet.Name() == entry.tab : sheet.CodeName() == entry.codeName) return &sheet;
  }
  return nullptr;
}

bool HasChartNamed(host::Worksheet& sheet, const std::string& name) {
  for (int32_t i = 1; i <= sheet.ChartObjectCount(); ++i)
    if (sheet.ChartObject(i)->Name() == name) return true;
  return false;
}

bool HasTableNamed(host::Worksheet& sheet, const std::string& name) {
  for (int32_t i = 1; i <= sheet.ListObjectCount(); ++i)
    if (sheet.ListObject(i)->Name() == name) return true;
  return false;
}

std::string Describe(const SheetEntry& entry) {
  return std::string("sheet ") + entry.codeName + " (tab \"" + entry.tab + "\")";
}

}  // namespace

std::vector<std::string> MissingFromWorkbook(host::Workbook& book) {
  std::vector<std::string> missing;
  for (const SheetEntry& entry : kSheets) {
    host::Worksheet* sheet = Find(book, entry);
    if (!sheet) {
      missing.push_back(entry.reach == kByTab ? "tab \"" + std::string(entry.tab) + "\""
                                              : Describe(entry) + ": no sheet with this code name");
      continue;
    }
    for (SheetId withChart : kSheetsWithNamedChart)
      if (withChart == entry.id && !HasChartNamed(*sheet, kChartName))
        missing.push_back(Describe(entry) + ": chart object \"" + kChartName + "\"");
    if (entry.id == kHobOutlineChartSheet && sheet->ChartObjectCount() < 1)
      missing.push_back(Describe(entry) + ": a chart object");
    if (entry.id == SheetId::wsStoredJobs && !HasTableNamed(*sheet, StoredJobsCells::kJobTable))
      missing.push_back(Describe(entry) + ": table \"" + StoredJobsCells::kJobTable + "\"");
    AddMisplacedCells(entry.id, *sheet, missing);
  }
  return missing;
}

void RequireCataloguedWorkbook(host::Application& app) {
  host::Workbook& book = app.ActiveWorkbook();
  std::vector<std::string> missing = MissingFromWorkbook(book);
  AddMissingControls(app, missing);
  if (missing.empty()) return;
  std::string text = "The workbook \"" + book.Name() + "\" lacks what the library addresses:";
  for (const std::string& item : missing) text += "\n  " + item;
  RaiseError(kErrHost, text);
}

}  // namespace palvex::layout
