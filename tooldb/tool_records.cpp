/*
 * Moves one tool record between its database row and the boxes of its form. The column list of the
 * ToolTable pairs each column with a control, so the same code serves both tables, and the model
 * box supplies the key. Writers hand RunDatabaseWriter two steps: the statements, and a follow-up
 * that refills the lists and tells the user. ShowToolRecord reads through its own
 * DatabaseOperation instead.
 */
#include "tooldb/tool_records.h"

#include <string>
#include <vector>

#include "host/application.h"
#include "tooldb/db_access.h"
#include "tooldb/tool_lists.h"

namespace palvex::tooldb {
namespace {

Value BoxText(const ToolTable& t, const layout::ToolFormControl& control) {
  return Value(FormControl(t, control).Text());
}

void Message(const std::string& text) { host::App().UserDialogs().MsgBox(text); }

// Closes the statement, so it must come last, and its parameter must be the last one passed.
std::string KeyCondition() { return std::string(" WHERE ") + kModelColumn + " = ?;"; }

}  // namespace

// Placeholders are matched by position: the columns in table order, then the key. Columns a and b
// give "SET a = ?, b = ?" followed by the key condition, with three parameters.
void ExecuteToolUpdate(const ToolTable& t) {
  std::string sql = std::string("UPDATE ") + t.table + " SET ";
  std::vector<Value> parameters;
  for (const ToolColumn& c : t.columns) {
    // The parameter list doubles as the test for the first column, which takes no comma before it.
    if (!parameters.empty()) sql += ", ";
    sql += std::string(c.column) + " = ?";
    parameters.push_back(BoxText(t, *c.control));
  }
  parameters.push_back(BoxText(t, layout::ToolRecordControls::kModelBox));
  ExecuteStatement(sql + KeyCondition(), parameters);
}

void AddToolRecord(const ToolTable& t) {
  RunDatabaseWriter(
      DatabaseFile::Tool,
      [&] {
        // Only the key is inserted; the update below fills the other columns. Both share one
        // transaction, so a value refused by the update leaves no row holding just a model.
        ExecuteStatement(std::string("INSERT INTO ") + t.table + " (" + kModelColumn + ") VALUES (?);",
                         {BoxText(t, layout::ToolRecordControls::kModelBox)});
        ExecuteToolUpdate(t);
      },
      [&] {
        InitToolLists(t);
        Message("データベースに 「" + FormControl(t, layout::ToolRecordControls::kModelBox).Text() + "」 を追加しました。");
      });
}

// Has no reader or writer wrapper, so an error here passes to the caller. The fields are read
// without an Eof test, which is why the row must exist.
void ShowToolRecord(const ToolTable& t) {
  DatabaseOperation operation(DatabaseFile::Tool, true);
  host::Recordset& row = OpenQuery(std::string("SELECT * FROM ") + t.table + KeyCondition(), {BoxText(t, layout::ToolRecordControls::kModelBox)});
  for (const ToolColumn& c : t.columns) {
    const Value v = row.Field(c.column);
    // A NULL field shows as an empty box.
    FormControl(t, *c.control).SetValue(v.IsNull() ? Value(std::string()) : v);
  }
  operation.Close();
}

void ClearToolInputs(const ToolTable& t) {
  // With the model box empty, the record buttons do nothing until a model is entered.
  FormControl(t, layout::ToolRecordControls::kModelBox).SetValue(Value(std::string()));
  for (const ToolColumn& c : t.columns) FormControl(t, *c.control).SetValue(Value(std::string()));
}

void DeleteToolRecord(const ToolTable& t) {
  // Taken up front because ClearToolInputs empties the box before the message names the model.
  const std::string model = FormControl(t, layout::ToolRecordControls::kModelBox).Text();
  {
    // Ends with this block, before the delete; InitToolLists sets its own guard. The reset stands
    // even if the delete then fails.
    FilterListsSetByProgram programSets;
    for (const layout::ToolFormControl* list : kFilterLists) FormControl(t, *list).SetListIndex(0);
  }
  RunDatabaseWriter(
      DatabaseFile::Tool,
      [&] { ExecuteStatement(std::string("DELETE FROM ") + t.table + KeyCondition(), {Value(model)}); },
      [&] {
        InitToolLists(t);
        ClearToolInputs(t);
        Message("データベースから 「" + model + "」 を削除しました。");
      });
}

// The model box only selects the row, so a model cannot be renamed this way.
void UpdateToolRecord(const ToolTable& t) {
  // A changed type, maker, nose radius or fourth filter value must be offered by the filters.
  RunDatabaseWriter(DatabaseFile::Tool, [&] { ExecuteToolUpdate(t); },
                    [&] {
                      InitToolLists(t);
                      Message("正常にデータ更新しました");
                    });
}

void AddEndMill() { AddToolRecord(EndMillTable()); }
void ShowEndMill() { ShowToolRecord(EndMillTable()); }
void ClearEndMillInputs() { ClearToolInputs(EndMillTable()); }
void DeleteEndMill() { DeleteToolRecord(EndMillTable()); }
void UpdateEndMill() { UpdateToolRecord(EndMillTable()); }
// Opens no transaction itself; call it inside one.
void ExecuteEndMillUpdate() { ExecuteToolUpdate(EndMillTable()); }
void AddDiskCutter() { AddToolRecord(DiskCutterTable()); }
void ShowDiskCutter() { ShowToolRecord(DiskCutterTable()); }
void ClearDiskCutterInputs() { ClearToolInputs(DiskCutterTable()); }
void DeleteDiskCutter() { DeleteToolRecord(DiskCutterTable()); }
void UpdateDiskCutter() { UpdateToolRecord(DiskCutterTable()); }
void ExecuteDiskCutterUpdate() { ExecuteToolUpdate(DiskCutterTable()); }

}  // namespace palvex::tooldb
