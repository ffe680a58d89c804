#pragma once
#include <sqlite3.h>

#include <string>
#include <vector>

#include "host/database.h"

namespace palvex::headless {

// A forward-only, read-only recordset. The rows are read when it opens, so that the file holds
// no lock while the system walks the rows and runs other statements on the same connection.
class SqliteRecordset : public host::Recordset {
 public:
  // Steps the prepared statement to its end and keeps every row.
  explicit SqliteRecordset(sqlite3* db, sqlite3_stmt* statement);
  bool Eof() const override;
  bool Bof() const override;
  int32_t FieldCount() const override;
  std::string FieldName(int32_t index) const override;
  Value Field(const std::string& name) const override;
  Value Field(int32_t index) const override;
  void MoveNext() override;
  void Close() override;

 private:
  void CheckOpen() const;
  void CheckCurrent() const;
  std::vector<std::string> names_;
  std::vector<std::string> upperNames_;  // the names as compared
  std::vector<std::vector<Value>> rows_;
  size_t position_ = 0;
  bool open_ = true;
};

}  // namespace palvex::headless
