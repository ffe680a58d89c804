#include "jobstore/job_record.h"

#include "jobstore/job_columns.h"
#include "jobstore/job_comma_list.h"
#include "jobstore/job_messages.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"
#include "runtime/reset_registry.h"

namespace palvex::jobstore {
namespace {

using layout::SheetId;

// The terminator empties the record when the library is unloaded; the initialiser does nothing.
const ModuleRegistrar kJobRecordSaveLifecycle(70, [] {}, [] { JobRecordSave() = JobRecordSaveState{}; });

Value CheckedValue(host::Worksheet& sheet, int32_t row, int32_t column) {
  Value v = sheet.Cells(row, column)->GetValue();
  if (v.IsError()) throw JobRefusal(messages::ErrorValueInCell(sheet.Name(), AddressOf({row, column})));
  return v;
}

std::string ListText(const JobListColumn& list) {
  host::Worksheet& sheet = layout::Sheet(list.sheet);
  std::vector<std::string> items;
  items.reserve(list.cells.size());
  for (const JobCell& cell : list.cells) items.push_back(ListItemText(sheet, cell.row, cell.column));
  return JoinJobCommaList(items, list.lead);
}

}  // namespace

JobRecordSaveState& JobRecordSave() { return ModuleVariables<JobRecordSaveState>(); }

std::string NumberText(double x) { return vb::NumberToText(x); }

std::string DateTimeText(double serial) { return vb::DateToText(serial); }

std::string CellText(host::Worksheet& sheet, int32_t row, int32_t column) {
  return vb::CStr(CheckedValue(sheet, row, column));
}

std::string ListItemText(host::Worksheet& sheet, int32_t row, int32_t column) {
  std::string text = CellText(sheet, row, column);
  if (text.find(kJobListSeparator) != std::string::npos)
    throw JobRefusal(messages::CommaInCell(sheet.Name(), AddressOf({row, column})));
  return text;
}

double CellDate(host::Worksheet& sheet, int32_t row, int32_t column) {
  const Value v = CheckedValue(sheet, row, column);
  return v.IsEmpty() ? 0.0 : vb::CDate(v);
}

double CellNumber(host::Worksheet& sheet, int32_t row, int32_t column) {
  return vb::CDbl(CheckedValue(sheet, row, column));
}

std::string CellText(host::Worksheet& sheet, const char* address) {
  const host::RangePtr cell = sheet.Range(address);
  return CellText(sheet, cell->Row(), cell->Column());
}

double CellNumber(host::Worksheet& sheet, const char* address) {
  const host::RangePtr cell = sheet.Range(address);
  return CellNumber(sheet, cell->Row(), cell->Column());
}

bool IsNewJob(const JobRecord& record) { return record.id.IsEmpty() || (record.id.IsString() && record.id.AsString().empty()); }

Value JobIdParameter(const Value& id) { return Value(vb::CLng(id)); }

std::string IdText(const Value& id) { return id.IsNull() ? std::string() : vb::CStr(id); }

void CollectJobRecord() {
  namespace cells = layout::StoredJobsCells;
  JobRecord& r = JobRecordSave().record;
  host::Worksheet& jobs = layout::Sheet(SheetId::wsStoredJobs);
  const int32_t c = cells::kHeaderColumn;
  r.id = jobs.Cells(2, c)->GetValue();
  r.createdDate = CellDate(jobs, 3, c);
  r.updateTime = CellDate(jobs, 4, c);
  if (IsNewJob(r)) {
    r.createdDate = vb::Now();
    r.updateTime = vb::Now();
  }
  r.productionNum = CellText(jobs, 5, c);
  r.customerName = CellText(jobs, 6, c);
  r.partName = CellText(jobs, 7, c);
  r.partNum = CellText(jobs, 8, c);
  r.comment = CellText(jobs, 9, c);

  // Checked one by one, so that an error value names its cell: not layout::ReadHobSheetGear.
  namespace gear = layout::HobGenerationCells;
  host::Worksheet& hob = layout::Sheet(SheetId::wsHobGeneration);
  r.Z = CellNumber(hob, gear::kTeethCount);
  r.Mn = CellNumber(hob, gear::kNormalModule);
  r.Pa = CellNumber(hob, gear::kNormalPressureAngle);
  r.Beta = CellNumber(hob, gear::kHelixAngle);

  r.Machine = CellText(layout::Sheet(SheetId::wsDbSettings), layout::DbSettingsCells::kMachineConfigName);

  r.lists.clear();
  for (const JobListColumn& list : JobListColumns()) r.lists.push_back(ListText(list));
}

}  // namespace palvex::jobstore
