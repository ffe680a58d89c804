#include "jobstore/stored_job_list.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/application.h"
#include "jobstore/chart_services.h"
#include "jobstore/job_messages.h"
#include "jobstore/job_record.h"
#include "layout/cell_reads.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"
#include "runtime/real.h"
#include "runtime/reset_registry.h"
#include "runtime/vb_strings.h"
#include "tooldb/db_access.h"

namespace palvex::jobstore {
namespace {

using layout::SheetId;
namespace cells = layout::StoredJobsCells;

const ModuleRegistrar kStoredJobListLifecycle(71, [] {}, [] { StoredJobList() = StoredJobListState{}; });

constexpr const char* kSelectAll = "SELECT * FROM ALL_DATA ;";
constexpr const char* kCountAll = "SELECT count(*) FROM ALL_DATA";
constexpr const char* kSelectCustomers = "SELECT DISTINCT customerName FROM ALL_DATA;";
constexpr const char* kDeleteJob = "DELETE FROM ALL_DATA WHERE id = ?";
constexpr int32_t kMaxListedJobs = 1000000;
constexpr double kTableRowHeight = 13.5;
constexpr const char* kCreatedFormat = "yyyy/m/d";
// The table's own format of the update stamps, which clearing the table takes with it.
constexpr const char* kUpdatedFormat = "yyyy/m/d h:mm:ss";

// The listed fields, columns B to N, and how each cell takes its text.
enum class Listed { Number, Date, Text };
struct ListedField {
  const char* name;
  Listed kind;
};
constexpr ListedField kListedFields[] = {
    {"id", Listed::Number},           {"createdDate", Listed::Date},  {"updateTime", Listed::Date},
    {"productionNum", Listed::Text},  {"customerName", Listed::Text}, {"partName", Listed::Text},
    {"partNum", Listed::Text},        {"comment", Listed::Text},      {"z", Listed::Number},
    {"mn", Listed::Number},           {"Pa", Listed::Number},         {"beta", Listed::Number},
    {"machine", Listed::Text}};
constexpr int kListedCount = static_cast<int>(std::size(kListedFields));

host::Worksheet& JobsSheet() { return layout::Sheet(SheetId::wsStoredJobs); }
host::ListObject& JobTable() {
  auto table = JobsSheet().ListObject(1);
  if (!table) RaiseError(kErrSubscript);
  return *table;
}

// A field that holds no value lists as an empty cell.
std::string FieldText(const host::Recordset& rs, const char* name) {
  const Value v = rs.Field(name);
  return v.IsNull() ? std::string() : vb::CStr(v);
}

// A text longer than a cell holds, which the host would refuse with the whole table.
bool LongerThanACell(const std::string& text) {
  return text.size() > static_cast<size_t>(host::kCellTextLimit) && vb::Len(text) > host::kCellTextLimit;
}

Value CellOf(const std::string& text, Listed kind) {
  switch (kind) {
    case Listed::Number: return Value(vb::Val(text));
    case Listed::Date: return text.empty() ? Value() : Value::Date(vb::CDate(Value(text)));
    case Listed::Text: break;
  }
  if (LongerThanACell(text)) RaiseError(kErrHost, "A cell holds at most 32,767 characters.");
  return Value(text);
}

// The rows of ALL_DATA as the table shows them, row after row; a row that the table cannot show
// is left out and its id kept.
struct StoredJobListing {
  std::vector<Value> cells;
  std::vector<std::string> notShown;
  int32_t Rows() const { return static_cast<int32_t>(cells.size() / kListedCount); }
};

// Nothing when there are more rows than the table can show: they are counted first, so that a
// database too long for the sheet is refused before it is read.
std::optional<StoredJobListing> ReadStoredJobs(int32_t mostRows) {
  StoredJobListing listing;
  tooldb::DatabaseOperation operation(tooldb::DatabaseFile::Job, true);
  const double stored = vb::CDbl(tooldb::OpenQuery(kCountAll).Field(0));
  if (stored > mostRows) {
    operation.Close();
    host::App().UserDialogs().MsgBox(messages::TooManyStoredJobs(NumberText(stored), std::to_string(mostRows)));
    return std::nullopt;
  }
  host::Recordset& rs = tooldb::OpenQuery(kSelectAll);
  for (int32_t read = 0; !rs.Eof(); ++read) {
    if (read == mostRows) RaiseError(kErrSubscript);
    const size_t start = listing.cells.size();
    try {
      for (int i = 0; i < kListedCount; ++i)
        listing.cells.push_back(CellOf(FieldText(rs, kListedFields[i].name), kListedFields[i].kind));
    } catch (const RuntimeError&) {
      listing.cells.resize(start);
      listing.notShown.push_back(FieldText(rs, kListedFields[0].name));
    }
    rs.MoveNext();
  }
  operation.Close();
  return listing;
}

// The table's rows stay unlocked and shrink their text even when they hold nothing, so that
// the sheet's protection still lets the user sort and type there.
void FormatTableBody(host::Worksheet& jobs) {
  auto body = jobs.Range(cells::kJobTable);
  body->SetFormat("ShrinkToFit", Value(true));
  body->SetFormat("Locked", Value(false));
}

void ClearTableBody() {
  if (auto body = JobTable().DataBodyRange()) body->Clear();
}

void StopWithSelectionMessage() {
  host::App().UserDialogs().MsgBox(messages::SelectDataRow());
  StoredJobList().abortFlag = -1;
}

}  // namespace

StoredJobListState& StoredJobList() { return ModuleVariables<StoredJobListState>(); }

void ListStoredJobs() {
  host::Worksheet& jobs = JobsSheet();
  const int32_t sheetRows = jobs.RowsCount() - cells::kJobTableHeaderRow;
  std::optional<StoredJobListing> listing = ReadStoredJobs(std::min(kMaxListedJobs, sheetRows));
  if (!listing) return;
  const int32_t n = listing->Rows();
  if (n == 0 && listing->notShown.empty()) {
    host::App().UserDialogs().MsgBox(messages::kEmptyDatabase);
    layout::SheetUnprotected unprotected(jobs);
    ClearTableBody();
    FormatTableBody(jobs);
    return;
  }
  {
    layout::SheetUnprotected unprotected(jobs);
    ClearTableBody();
    if (n > 0) {
      ValueArray block = ValueArray::TwoD(1, n, 1, kListedCount);
      for (int32_t r = 0; r < n; ++r)
        for (int i = 0; i < kListedCount; ++i)
          block.At(r + 1, i + 1) = std::move(listing->cells[static_cast<size_t>(r * kListedCount + i)]);
      jobs.Range(jobs.Cells(cells::kJobTableFirstRow, cells::kJobTableFirstColumn),
                 jobs.Cells(cells::kJobTableHeaderRow + n, cells::kJobTableLastColumn))
          ->SetValue(Value(std::move(block)));
      const std::string table = cells::kJobTable;
      jobs.Range(table + "[" + cells::kCreatedColumn + "]")->SetFormat("NumberFormatLocal", Value(kCreatedFormat));
      jobs.Range(table + "[" + cells::kUpdatedColumn + "]")->SetFormat("NumberFormatLocal", Value(kUpdatedFormat));
    }
    FormatTableBody(jobs);
    const int32_t tableRows = JobTable().DataBodyRange() ? JobTable().DataBodyRange()->RowCount() : 0;
    if (n > 0 && tableRows > 0)
      jobs.Range(jobs.Cells(cells::kJobTableFirstRow, 1), jobs.Cells(cells::kJobTableHeaderRow + tableRows, 1))
          ->SetFormat("RowHeight", Value(kTableRowHeight));
  }
  if (!listing->notShown.empty()) host::App().UserDialogs().MsgBox(messages::JobsNotListed(listing->notShown));
  if (n == 0) return;
  SortStoredJobs();
  ListCustomers();
}

void SortStoredJobs() {
  host::Worksheet& jobs = JobsSheet();
  const std::string key = std::string(cells::kJobTable) + "[" + cells::kUpdatedColumn + "]";
  JobTable().Sort({host::SortField{jobs.Range(key), 2}});
}

void ListCustomers() {
  host::Worksheet& jobs = JobsSheet();
  tooldb::DatabaseOperation operation(tooldb::DatabaseFile::Job, true);
  host::Recordset& rs = tooldb::OpenQuery(kSelectCustomers);
  // The whole column below the heading: a longer list before leaves no names behind.
  constexpr int32_t kFirstRow = 13, kColumnR = 18;
  jobs.Range(jobs.Cells(kFirstRow, kColumnR), jobs.Cells(jobs.RowsCount(), kColumnR))->ClearContents();
  int32_t row = kFirstRow;
  while (!rs.Eof()) {
    if (row > jobs.RowsCount()) RaiseError(kErrSubscript);
    const Value name = rs.Field("customerName");
    // A name too long for a cell belongs to a row that the table could not show either.
    if (name.IsString() && LongerThanACell(name.AsString())) {
      rs.MoveNext();
      continue;
    }
    jobs.Cells(row, kColumnR)->SetValue(name.IsNull() ? Value() : name);
    ++row;
    rs.MoveNext();
  }
  operation.Close();
}

void SelectedJobId(int32_t& id) {
  host::Application& app = host::App();
  // The row means a stored job only on the stored-jobs sheet.
  if (app.ActiveSheet().CodeName() != layout::CodeName(SheetId::wsStoredJobs)) return StopWithSelectionMessage();
  const int32_t row = app.ActiveCell()->Row();
  if (row <= cells::kJobTableHeaderRow) return StopWithSelectionMessage();
  id = vb::CLng(JobsSheet().Cells(row, cells::kJobTableFirstColumn)->GetValue());
  if (id == 0) StopWithSelectionMessage();
}

bool SelectedJobOrStop(int32_t& id) {
  StoredJobList().abortFlag = 0;
  SelectedJobId(id);
  return StoredJobList().abortFlag != -1;
}

void DeleteStoredJob() {
  int32_t id = 0;
  if (!SelectedJobOrStop(id)) return;
  host::Application& app = host::App();
  const std::string idText = std::to_string(id);
  const int32_t answer = app.UserDialogs().MsgBox(messages::ConfirmDelete(idText), host::kMsgYesNo | host::kMsgQuestion,
                                                  messages::kConfirmTitle);
  if (answer != host::kAnswerYes) {
    app.UserDialogs().MsgBox(messages::kProcessInterrupted);
    return;
  }
  app.UserDialogs().MsgBox(messages::Deleting(idText));
  tooldb::DbAccess().sqlText = kDeleteJob;
  app.DebugPrint(tooldb::DbAccess().sqlText);
  // A failed delete is reported and leaves the row and the listing as they were.
  tooldb::RunDatabaseWriter(
      tooldb::DatabaseFile::Job, [&] { tooldb::ExecuteStatement(kDeleteJob, {Value(id)}); },
      [] {
        ListStoredJobs();
        SortStoredJobs();
      });
}

void FitGearSheetChart() {
  // The generation chart's fit, on the hob generation sheet: the window of one tooth space.
  layout::Sheet(SheetId::wsHobGeneration).Select();
  FitGenerationChart();
}

void ShowCutterSheetFitChart() {
  host::Worksheet& cutter = layout::Sheet(SheetId::wsCutterGeneration);
  cutter.SetVisible(host::kSheetVisible);
  cutter.Select();
  host::Worksheet& hob = layout::SheetByTab(SheetId::wsHobGeneration);
  const CutterSheetWindow w =
      CutterSheetFitWindow(layout::NumberInCell(hob, layout::HobGenerationCells::kTipDiameter),
                           layout::NumberInCell(hob, layout::HobGenerationCells::kRootDiameter));
  SetChartAxes(1, w.lower, w.upper, -w.h, w.h);
}

CutterSheetWindow CutterSheetFitWindow(double tipDiameter, double rootDiameter) {
  const Real a = tipDiameter, c = rootDiameter;
  const int32_t lower = CLng(Int(c / 2) - 5);
  const int32_t upper = CLng(Real(lower) + Int((a - c) / 2) * 2 + 10);
  const int16_t h = CInt((Real(upper) - Real(lower)) / 2);
  return {lower, upper, h};
}

}  // namespace palvex::jobstore
