#include "jobstore/job_save.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/application.h"
#include "jobstore/job_columns.h"
#include "jobstore/job_messages.h"
#include "jobstore/job_record.h"
#include "jobstore/stored_job_list.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"
#include "tooldb/db_access.h"

namespace palvex::jobstore {
namespace {

using layout::SheetId;
using tooldb::DatabaseFile;
using tooldb::DatabaseOperation;
using tooldb::DbAccess;

constexpr const char* kSelectJob = "SELECT * FROM ALL_DATA WHERE ID = ?";
constexpr const char* kInsertJob = "INSERT INTO ALL_DATA(createdDate) VALUES (?)";
constexpr const char* kLastIdentity = "SELECT @@IDENTITY";

JobRecord& Record() { return JobRecordSave().record; }

// A null field compares as the empty text.
std::string FieldText(const host::Recordset& rs, const char* name) {
  const Value v = rs.Field(name);
  return v.IsNull() ? std::string() : vb::CStr(v);
}

// Numbers compare by their stored 15-digit text, so a value typed at full precision is not
// "changed" on every save.
std::string FieldNumberText(const host::Recordset& rs, const char* name) {
  const Value v = rs.Field(name);
  return v.IsNull() ? std::string() : NumberText(vb::CDbl(v));
}

host::Connection& SaveConnection() {
  if (!DbAccess().dbConnection) RaiseError(kErrObjectVariable);
  return *DbAccess().dbConnection;
}

void RunLogged(const std::string& sql, const std::vector<Value>& parameters) {
  DbAccess().sqlText = sql;
  host::App().DebugPrint(DbAccess().sqlText);
  tooldb::ExecuteStatement(sql, parameters);
}

// "UPDATE ALL_DATA SET a = ?, b = ? WHERE ID = ?" with the values and the id last.
void RunUpdate(const std::vector<std::string>& columns, std::vector<Value> values) {
  std::string sql = "UPDATE ALL_DATA SET ";
  for (size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + columns[i] + " = ?";
  sql += " WHERE ID = ?";
  values.push_back(JobIdParameter(Record().id));
  RunLogged(sql, values);
}

void StampHeaderAfterCommit(host::Worksheet& jobs, bool isNew) {
  const JobRecord& r = Record();
  const int32_t c = layout::StoredJobsCells::kHeaderColumn;
  if (isNew) {
    jobs.Cells(2, c)->SetValue(r.id);
    jobs.Cells(3, c)->SetValue(Value::Date(r.createdDate));
  }
  jobs.Cells(4, c)->SetValue(Value::Date(r.updateTime));
}

}  // namespace

int16_t ConfirmChangedJobKeys() {
  JobRecordSaveState& m = JobRecordSave();
  const JobRecord& r = m.record;
  int16_t found = 0;
  DatabaseOperation operation(DatabaseFile::Job, true);
  const host::Recordset& rs = tooldb::OpenQuery(kSelectJob, {JobIdParameter(r.id)});
  if (!rs.Eof()) {
    found = -1;
    std::string changed;
    auto text = [&](const char* column, const std::string& value, const char* label) {
      if (FieldText(rs, column) != value) changed += label;
    };
    auto number = [&](const char* column, double value, const char* label) {
      if (FieldNumberText(rs, column) != NumberText(value)) changed += label;
    };
    text("productionNum", r.productionNum, "製造番号、");
    text("customerName", r.customerName, "顧客名、");
    text("partName", r.partName, "部品名、");
    text("partNum", r.partNum, "部品番号、");
    number("z", r.Z, "歯数、");
    number("mn", r.Mn, "モジュール、");
    number("Pa", r.Pa, "圧力角、");
    number("beta", r.Beta, "ネジレ角、");
    if (!changed.empty()) {
      host::Dialogs& dialogs = host::App().UserDialogs();
      const int32_t answer = dialogs.MsgBox(changed + messages::kChangedSuffix + messages::kLineBreak +
                                                messages::kContinueSaving,
                                            host::kMsgYesNo | host::kMsgQuestion, messages::kConfirmTitle);
      if (answer == host::kAnswerNo) {
        dialogs.MsgBox(messages::kProcessInterrupted);
        m.cancelFlag = -1;
      }
    }
  }
  operation.Close();
  return found;
}

bool StoredUpdateTimeMatches() {
  JobRecord& r = Record();
  DbAccess().sqlText = kSelectJob;
  host::App().DebugPrint(DbAccess().sqlText);
  host::Recordset& rs = tooldb::OpenQuery(kSelectJob, {JobIdParameter(r.id)});
  bool matches = false;
  double stored = 0;
  if (!rs.Eof()) {
    const Value field = rs.Field("updateTime");
    // Both stamps are kept to the second; their stored texts compare without rounding noise.
    if (!field.IsNull()) stored = vb::CDate(field);
    matches = !field.IsNull() && DateTimeText(stored) == DateTimeText(r.updateTime);
  }
  rs.Close();
  DbAccess().dbRecordset.reset();
  if (matches) r.updateTime = NextUpdateTime(vb::Now(), stored);
  return matches;
}

// Always later than the stamp it replaces, so that a save in the same second as the one before
// still changes it and a workbook that holds the replaced stamp cannot pass the check again.
double NextUpdateTime(double now, double stored) {
  const double later = std::max(now, stored + vb::TimeSerial(0, 0, 1));
  return vb::CDate(Value(DateTimeText(later)));
}

bool CheckJobUpdateTime() {
  DatabaseOperation operation(DatabaseFile::Job, true);
  const bool matches = StoredUpdateTimeMatches();
  operation.Close();
  return matches;
}

void InsertJobRecord() {
  JobRecord& r = Record();
  RunLogged(kInsertJob, {Value(DateTimeText(r.createdDate))});
  auto identity = SaveConnection().OpenRecordset(kLastIdentity);
  r.id = identity->Field(0);
  identity->Close();
}

void UpdateJobRecord() {
  const JobRecord& r = Record();
  RunUpdate({"updateTime", "productionNum", "customerName", "partName", "partNum", "comment", "Z", "Mn", "Pa", "Beta",
             "Machine"},
            {Value(DateTimeText(r.updateTime)), Value(r.productionNum), Value(r.customerName), Value(r.partName),
             Value(r.partNum), Value(r.comment), Value(NumberText(r.Z)), Value(NumberText(r.Mn)),
             Value(NumberText(r.Pa)), Value(NumberText(r.Beta)), Value(r.Machine)});
  // The list columns: HobGeneration and the roughing lists, then the tools and the NC settings.
  const auto& lists = JobListColumns();
  constexpr size_t kSecondUpdateColumns = 13;
  std::vector<std::string> names;
  std::vector<Value> values;
  for (size_t i = 0; i < lists.size(); ++i) {
    names.push_back(lists[i].name);
    values.push_back(Value(r.lists.at(i)));
    if (i + 1 == kSecondUpdateColumns || i + 1 == lists.size()) {
      RunUpdate(names, values);
      names.clear();
      values.clear();
    }
  }
}

void SaveCurrentJob(bool& ok) {
  JobRecordSaveState& m = JobRecordSave();
  m.cancelFlag = 0;
  host::Application& app = host::App();
  host::Dialogs& dialogs = app.UserDialogs();
  try {
    CollectJobRecord();
    const bool isNew = IsNewJob(m.record);
    if (!isNew) {
      const int16_t found = ConfirmChangedJobKeys();
      if (m.cancelFlag == -1) {
        ok = false;
        return;
      }
      if (found == 0) {
        dialogs.MsgBox(messages::NoSuchId(IdText(m.record.id)));
        ok = false;
        return;
      }
    }
    host::Worksheet& jobs = layout::Sheet(SheetId::wsStoredJobs);
    layout::SheetUnprotected unprotected(jobs);
    {
      // The update-time check runs inside the save's own transaction, so no other save can come
      // between the check and the write.
      DatabaseOperation save(DatabaseFile::Job, false);
      save.BeginTrans();
      if (!isNew && !StoredUpdateTimeMatches()) {
        save.Abandon();
        dialogs.MsgBox(std::string(messages::kUpdateTimeMismatch) + messages::kLineBreak + messages::kProcessStopped);
        // The list is shown when the user can see it; a hidden sheet cannot be selected.
        if (jobs.Visible() == host::kSheetVisible) jobs.Select();
        ok = false;
        return;
      }
      if (isNew) InsertJobRecord();
      UpdateJobRecord();
      save.CommitTrans();
      save.Close();
    }
    // The row is committed: from here a failure is told, but the job is stored.
    try {
      StampHeaderAfterCommit(jobs, isNew);
      ListStoredJobs();
      const std::string id = IdText(m.record.id);
      dialogs.MsgBox(isNew ? messages::Added(id) : messages::Updated(id));
    } catch (const RuntimeError& late) {
      dialogs.MsgBox(std::string(messages::kSavedButNotListed) + messages::kLineBreak + late.Description());
      app.DebugPrint(late.Description());
    }
  } catch (const JobRefusal& refusal) {
    dialogs.MsgBox(refusal.Description());
    ok = false;
  } catch (const RuntimeError& e) {
    // The save's DatabaseOperation has rolled back and closed by now.
    ok = false;
    if (e.Number() == host::kErrDatabaseBusy) {
      dialogs.MsgBox(messages::DatabaseBusy(messages::kNothingSaved));
    } else {
      dialogs.MsgBox(messages::kContactOnError);
      dialogs.MsgBox(e.Description());
    }
    app.DebugPrint(e.Description());
  }
}

}  // namespace palvex::jobstore
