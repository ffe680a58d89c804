// One machine configuration between its POST_PROGRAM row and the NC-program form's controls.

#include "host/application.h"
#include "runtime/conversions.h"
#include "tooldb/db_access.h"
#include "tooldb/nc_program_form.h"
#include "tooldb/post_config_columns.h"
#include "tooldb/post_config_db.h"

namespace palvex::tooldb {

namespace NC = layout::NcProgramControls;
namespace {

std::string ConfigName() { return NcControl(NC::kConfigList).Text(); }

// A column without a value (a row written by other means) shows as an empty box or an off
// switch, so that the row can still be loaded and corrected.
Value ShownValue(const Value& stored, bool isBoolean) {
  if (stored.IsNull() || stored.IsEmpty()) return isBoolean ? Value(false) : Value(std::string());
  return stored;
}

// Columns PHeadPercent and PEndPercent alone would give "UPDATE POST_PROGRAM SET PHeadPercent = ?,
// PEndPercent = ? WHERE POST_NAME = ?;". The values must be bound in that order, with the name
// last.
std::string UpdateStatement(const PostConfigStatement& s) {
  std::string sql = std::string("UPDATE ") + kPostProgramTable + " SET ";
  for (size_t i = 0; i < s.columns.size(); ++i) sql += (i ? ", " : "") + s.columns[i].column + " = ?";
  return sql + " WHERE " + kPostNameColumn + " = ?;";
}

std::string DebugLine(const std::string& sql, const std::vector<Value>& values) {
  std::string line = sql + " ";
  for (size_t i = 0; i < values.size(); ++i) line += (i ? ", " : "") + vb::CStr(values[i]);
  return line;
}

}  // namespace

void ShowPostConfig() {
  const std::string name = ConfigName();
  // This check opens and closes the shared handles itself, so it has to finish before the
  // operation below opens. An unknown name leaves the form as it is.
  if (!PostNameExists(name)) return;
  DatabaseOperation operation(DatabaseFile::Tool, true);
  host::Recordset& row = OpenQuery(std::string("SELECT * FROM ") + kPostProgramTable + " WHERE " + kPostNameColumn + " = ?;",
                                   {Value(name)});
  for (const PostConfigStatement& s : PostConfigStatements())
    for (const PostConfigColumn& c : s.columns) NcControl(c.control).SetValue(ShownValue(row.Field(c.column), c.isBoolean));
  // Read only after the loop, which has just filled this control from the NCdevice column.
  const bool shown = NcControl(NC::kControllerDialect).Text() != kSiemensDialect;
  NcControl(NC::kProgramComment).SetVisible(shown);
  NcControl(NC::kProgramCommentLabel).SetVisible(shown);
  operation.Close();
}

// Empties the name and the numbered boxes; the seven controls of the last update statement keep
// their values. The bounds 6, 13 and 10 must follow the family sizes in PostConfigStatements.
void ClearPostConfigInputs() {
  const Value empty{std::string()};
  NcControl(NC::kConfigList).SetValue(empty);
  for (int i = 1; i <= 6; ++i) NcControl(NC::kCalledPrograms, i).SetValue(empty);
  for (int n = 1; n <= 13; ++n) {
    NcControl(NC::kCoordProgramNumbers, n).SetValue(empty);
    NcControl(NC::kToolNumbers, n).SetValue(empty);
    NcControl(NC::kOffsetNumbers, n).SetValue(empty);
  }
  for (int i = 1; i <= 10; ++i) NcControl(NC::kProgramNumbers, i).SetValue(empty);
}

void ExecutePostConfigUpdate() {
  const std::string name = ConfigName();
  for (const PostConfigStatement& s : PostConfigStatements()) {
    const std::string sql = UpdateStatement(s);
    // Set before the controls are read, so that a value that fails to convert is reported with the
    // statement it was meant for.
    DbAccess().sqlText = sql;
    std::vector<Value> values;
    for (const PostConfigColumn& c : s.columns) {
      host::Control& control = NcControl(c.control);
      values.push_back(c.isBoolean ? Value(vb::CBool(control.GetValue())) : Value(control.Text()));
    }
    // The name fills the last placeholder, the one in the WHERE clause.
    values.push_back(Value(name));
    // Logged before the run, so the values are on record even if the statement fails.
    if (s.logged) host::App().DebugPrint(DebugLine(sql, values));
    ExecuteStatement(sql, values);
  }
}

}  // namespace palvex::tooldb
