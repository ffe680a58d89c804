#include "jobstore/job_load.h"

#include <map>
#include <string>
#include <vector>

#include "host/application.h"
#include "host/guards.h"
#include "jobstore/chart_services.h"
#include "jobstore/job_columns.h"
#include "jobstore/job_comma_list.h"
#include "jobstore/job_messages.h"
#include "jobstore/job_record.h"
#include "jobstore/job_save.h"
#include "jobstore/stored_job_list.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"
#include "runtime/real.h"
#include "tooldb/db_access.h"

namespace palvex::jobstore {
namespace {

using layout::SheetId;
using Items = std::vector<std::string>;

constexpr const char* kSelectJob = "SELECT * FROM ALL_DATA WHERE ID = ?";
constexpr const char* kHeaderFields[] = {"ID",      "createdDate", "updateTime", "productionNum",
                                         "customerName", "partName", "partNum",  "comment"};
constexpr const char* kGearFields[] = {"z", "mn", "Pa", "beta"};

// A field as the database returns it; one that holds no value clears its cell, as the host
// does when it is handed a null.
Value CellValueOf(const Value& field) { return field.IsNull() ? Value() : field; }

// The row as read, with every list split.
struct StoredJob {
  std::vector<Value> header;  // C2..C9
  std::vector<Value> gear;    // the cells kGearCells of "ホブ創成図"
  Value machine;
  std::map<std::string, Items> lists;
  const Items& List(const std::string& name) const { return lists.at(name); }
};

// The pairs of an offset list: half its highest index, a half to the even neighbour; an empty
// list has none.
int16_t OffsetPairCount(const Items& items) {
  return CInt(Real(static_cast<double>(static_cast<int64_t>(items.size()) - 1)) / 2);
}

// How many items the load takes from a list: every cell it restores. An offset list holds as
// many pairs as it carries, up to the table's 204.
bool ListFits(const JobListColumn& column, const Items& items) {
  if (column.lead && column.sheet == SheetId::wsRoughGeneration) {
    if (items.empty()) return true;  // the empty text: the slot's whole table is emptied
    const int16_t pairs = OffsetPairCount(items);
    return pairs <= kOffsetPairs && static_cast<int64_t>(2) * pairs <= static_cast<int64_t>(items.size()) - 1;
  }
  size_t needed = column.cells.size() + (column.lead ? 1 : 0);
  if (column.sheet == SheetId::wsRoughGeneration) needed = kRoughToolLastRow - kRoughToolFirstRow + 1;
  return items.size() >= needed;
}

// Reads the row and refuses it, with its message, when it cannot be restored whole.
bool ReadStoredJob(int32_t id, StoredJob& job) {
  host::Dialogs& dialogs = host::App().UserDialogs();
  const std::string idText = std::to_string(id);
  tooldb::DatabaseOperation operation(tooldb::DatabaseFile::Job, true);
  const host::Recordset& rs = tooldb::OpenQuery(kSelectJob, {Value(id)});
  if (rs.Eof()) {
    dialogs.MsgBox(messages::NoSuchId(idText));
    return false;
  }
  for (const char* field : kHeaderFields) job.header.push_back(CellValueOf(rs.Field(field)));
  for (const char* field : kGearFields) job.gear.push_back(CellValueOf(rs.Field(field)));
  job.machine = CellValueOf(rs.Field("machine"));
  for (const JobListColumn& column : JobListColumns()) {
    const Value text = rs.Field(column.name);
    Items items;
    if (!text.IsNull()) items = SplitJobCommaList(vb::CStr(text));
    if (text.IsNull() || !ListFits(column, items)) {
      dialogs.MsgBox(messages::MalformedColumn(idText, column.name));
      return false;
    }
    job.lists.emplace(column.name, std::move(items));
  }
  operation.Close();
  return true;
}

void WriteItems(host::Worksheet& sheet, const JobListColumn& column, const Items& items, size_t count) {
  for (size_t k = 0; k < count; ++k) sheet.Cells(column.cells[k].row, column.cells[k].column)->SetValue(Value(items[k]));
}

// C2 to C4 bind the workbook to the stored row: the next save overwrites that row when C4 holds
// its stamp. They are emptied before anything of the job is written and set only once all of
// it is, so that a load that stops half-way leaves a workbook that a save stores as a new job
// rather than over the row it did not wholly load, or over the job it had before.
constexpr size_t kBindingFields = 3;  // C2 ID, C3 createdDate, C4 updateTime

host::RangePtr HeaderCell(host::Worksheet& jobs, size_t field) {
  namespace cells = layout::StoredJobsCells;
  return jobs.Cells(cells::kHeaderFirstRow + static_cast<int32_t>(field), cells::kHeaderColumn);
}

void RestoreHeader(const StoredJob& job) {
  host::Worksheet& jobs = layout::Sheet(SheetId::wsStoredJobs);
  layout::SheetUnprotected unprotected(jobs);
  for (size_t i = 0; i < job.header.size(); ++i) HeaderCell(jobs, i)->SetValue(i < kBindingFields ? Value() : job.header[i]);
}

void BindToStoredRow(const StoredJob& job) {
  host::Worksheet& jobs = layout::Sheet(SheetId::wsStoredJobs);
  layout::SheetUnprotected unprotected(jobs);
  for (size_t i = 0; i < kBindingFields; ++i) HeaderCell(jobs, i)->SetValue(job.header[i]);
}

// The gear and hob inputs are unlocked cells: written with the sheet protected.
void RestoreHobGeneration(const StoredJob& job) {
  host::Worksheet& hob = layout::Sheet(SheetId::wsHobGeneration);
  for (size_t i = 0; i < job.gear.size(); ++i) hob.Range(kGearCells[i])->SetValue(job.gear[i]);
  const JobListColumn& column = JobListColumnNamed("HobGeneration");
  WriteItems(hob, column, job.List(column.name), column.cells.size());
  hob.Select();
  RefreshHobGenerationDiagram();
  FitGearSheetChart();
}

void RestoreRoughSlot(host::Worksheet& rough, const StoredJob& job, int slot) {
  const int32_t c = RoughSlotColumn(slot);
  const Items& tools = job.List("rough" + std::to_string(slot));
  const Items& offsets = job.List("rough" + std::to_string(slot) + "P");
  const int16_t pairs = OffsetPairCount(offsets);
  ValueArray offsetBlock = ValueArray::TwoD(1, kOffsetPairs, 1, 2);
  for (int j = 1; j <= pairs; ++j) {
    offsetBlock.At(j, 1) = Value(offsets[static_cast<size_t>(2 * j - 1)]);
    offsetBlock.At(j, 2) = Value(offsets[static_cast<size_t>(2 * j)]);
  }
  if (slot == 1) {
    const bool withRootPass = tools.size() == kRoughToolLastRow - kRoughToolFirstRow + 1 + kRootPassItems;
    const Value defaults[kRootPassItems] = {Value("なし"), Value(int16_t{1}), Value(int16_t{3}), Value(int16_t{100})};
    for (int k = 0; k < kRootPassItems; ++k) {
      const size_t item = static_cast<size_t>(kRoughToolLastRow - kRoughToolFirstRow + 1 + k);
      rough.Cells(kRootPassFirstRow + k, kRootPassColumn)->SetValue(withRootPass ? Value(tools[item]) : defaults[k]);
    }
  }
  rough.SetVisible(host::kSheetVisible);
  // The tool rows go into both columns of the slot, as one block.
  const int32_t toolRows = kRoughToolLastRow - kRoughToolFirstRow + 1;
  ValueArray toolBlock = ValueArray::TwoD(1, toolRows, 1, 2);
  for (int32_t k = 0; k < toolRows; ++k) {
    toolBlock.At(k + 1, 1) = Value(tools[static_cast<size_t>(k)]);
    toolBlock.At(k + 1, 2) = Value(tools[static_cast<size_t>(k)]);
  }
  rough.Range(rough.Cells(kRoughToolFirstRow, c), rough.Cells(kRoughToolLastRow, c + 1))->SetValue(Value(std::move(toolBlock)));
  rough.Range(rough.Cells(kOffsetFirstRow, c), rough.Cells(kOffsetFirstRow + kOffsetPairs - 1, c + 1))
      ->SetValue(Value(std::move(offsetBlock)));
}

void RestoreRoughing(const StoredJob& job) {
  host::Worksheet& rough = layout::Sheet(SheetId::wsRoughGeneration);
  for (int slot = 1; slot <= kRoughSlots; ++slot) RestoreRoughSlot(rough, job, slot);
  ClearRoughResults();
  {
    host::Worksheet& result = layout::SheetByTab(SheetId::wsRoughResult);
    layout::SheetUnprotected unprotected(result);
    result.Range(layout::kRoughStockProfileAsLoaded)->ClearContents();
  }
  FitGenerationChart();
}

// The three tool columns of the end-mill or disk-cutter sheet, their dimensions as one block.
void RestoreToolColumns(const StoredJob& job, SheetId sheetId, const char* listPrefix, int dimensionRows) {
  host::Worksheet& sheet = layout::Sheet(sheetId);
  sheet.SetVisible(host::kSheetVisible);
  layout::SheetUnprotected unprotected(sheet);
  ValueArray dimensions = ValueArray::TwoD(1, dimensionRows, 1, kToolColumns);
  for (int tool = 1; tool <= kToolColumns; ++tool) {
    const JobListColumn& column = JobListColumnNamed(listPrefix + std::to_string(tool));
    const Items& items = job.List(column.name);
    WriteItems(sheet, column, items, kToolItemsBeforeDimensions);
    for (int k = 0; k < dimensionRows; ++k)
      dimensions.At(k + 1, tool) = Value(items[static_cast<size_t>(kToolItemsBeforeDimensions + k)]);
  }
  sheet.Range(sheet.Cells(kToolDimensionFirstRow, layout::kFirstToolColumn),
              sheet.Cells(kToolDimensionFirstRow + dimensionRows - 1, layout::kLastToolColumn))
      ->SetValue(Value(std::move(dimensions)));
}

void RestoreSemitop(const StoredJob& job) {
  host::Worksheet& sheet = layout::Sheet(SheetId::wsSemitopGeneration);
  sheet.SetVisible(host::kSheetVisible);
  layout::SheetUnprotected unprotected(sheet);
  const JobListColumn& column = JobListColumnNamed("semitop");
  const Items& items = job.List(column.name);
  for (size_t k = 0; k < column.cells.size(); ++k)
    if (k != kSemitopItemNotRestored) sheet.Cells(column.cells[k].row, column.cells[k].column)->SetValue(Value(items[k]));
}

// The adjustment sheet's change handler stays quiet while its inputs come back.
void RestoreAdjustment(const StoredJob& job) {
  host::Worksheet& sheet = layout::Sheet(SheetId::wsAdjustment);
  host::EventsOff quiet;
  layout::SheetUnprotected unprotected(sheet);
  const JobListColumn& column = JobListColumnNamed("makeProgram");
  WriteItems(sheet, column, job.List(column.name), column.cells.size());
}

void RestoreDbSettings(const StoredJob& job) {
  host::Worksheet& sheet = layout::Sheet(SheetId::wsDbSettings);
  layout::SheetUnprotected unprotected(sheet);
  const JobListColumn& info = JobListColumnNamed("programInfo");
  const Items& items = job.List(info.name);
  namespace cells = layout::DbSettingsCells;
  sheet.Range(cells::kProgramNumber)->SetValue(Value(items[0]));
  sheet.Range(cells::kProgramComment)->SetValue(Value(items[1]));
  sheet.Range(cells::kMachineConfigName)->SetValue(job.machine);
  sheet.Range(cells::kIntegratedOutput)->SetValue(Value(items[2]));
  sheet.Range(cells::kRememberProcessRows)->SetValue(Value(items[3]));
  static const char* const kProcessLists[] = {"process", "tool", "toolN", "offsetN", "rotation", "feed"};
  ValueArray rows = ValueArray::TwoD(1, kProcessRows, 1, kProcessColumns);
  for (int i = 0; i < kProcessColumns; ++i) {
    const Items& list = job.List(kProcessLists[i]);
    for (int r = 1; r <= kProcessRows; ++r) rows.At(r, i + 1) = Value(list[static_cast<size_t>(r)]);
  }
  sheet.Range(sheet.Cells(kProcessFirstRow, kProcessFirstColumn),
              sheet.Cells(kProcessFirstRow + kProcessRows - 1, kProcessFirstColumn + kProcessColumns - 1))
      ->SetValue(Value(std::move(rows)));
}

}  // namespace

void LoadStoredJob() {
  int32_t id = 0;
  if (!SelectedJobOrStop(id)) return;
  host::Application& app = host::App();
  const int32_t answer = app.UserDialogs().MsgBox(messages::kSaveBeforeLoad, host::kMsgYesNo | host::kMsgQuestion,
                                                  messages::kConfirmTitle);
  if (answer == host::kAnswerYes) {
    bool ok = true;
    SaveCurrentJob(ok);
    if (!ok) return;
  }
  StoredJob job;
  if (!ReadStoredJob(id, job)) return;

  host::ScreenUpdatingOff screen;
  RestoreHeader(job);
  RestoreHobGeneration(job);
  RestoreRoughing(job);
  RestoreToolColumns(job, SheetId::wsEndmilGeneration, "endmil", kEndMillDimensionRows);
  ClearEndMillResults();
  FitGenerationChart();
  RestoreToolColumns(job, SheetId::wsCutterGeneration, "disk", kCutterDimensionRows);
  ClearCutterResults();
  FitGenerationChart();
  RestoreSemitop(job);
  ClearChamferResults();
  FitGenerationChart();
  RestoreAdjustment(job);
  RestoreDbSettings(job);
  BindToStoredRow(job);
  layout::Sheet(SheetId::wsHobGeneration).Select();
  app.SetScreenUpdating(true);
  ListStoredJobs();
}

}  // namespace palvex::jobstore
