/*
 * Looks a key up in the tool database through a short operation of its own, which replaces the
 * shared handles, so callers should not hold a query open across it.
 */
#include "tooldb/record_check.h"

#include "runtime/runtime_error.h"
#include "tooldb/db_access.h"

namespace palvex::tooldb {
namespace {

bool SystemKey(const std::string& table, const std::string& field) {
  return ((table == "ENDMIL" || table == "DISK") && field == "model") ||
         (table == "POST_PROGRAM" && field == "POST_NAME");
}

}  // namespace

bool NoRowWithKey(const std::string& table, const std::string& field, const std::string& value) {
  if (!SystemKey(table, field)) RaiseError(kErrInvalidCall, "レコードの確認に使えない表または列です: " + table + "." + field);
  DatabaseOperation operation(DatabaseFile::Tool, true);
  host::Recordset& rows = OpenQuery("SELECT * FROM " + table + " WHERE " + field + " = ?;", {Value(value)});
  // Only an empty result stands before its first and after its last row at once.
  const bool absent = rows.Bof() && rows.Eof();
  operation.Close();
  return absent;
}

}  // namespace palvex::tooldb
