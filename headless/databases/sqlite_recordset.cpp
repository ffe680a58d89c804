#include "headless/databases/sqlite_recordset.h"

#include "headless/databases/sqlite_failure.h"
#include "headless/databases/sqlite_values.h"
#include "runtime/runtime_error.h"
#include "runtime/vb_strings.h"

namespace palvex::headless {
namespace {

constexpr int kErrItemNotFound = 3265;
constexpr int kErrNoCurrentRecord = 3021;
constexpr int kErrObjectClosed = 3704;

}  // namespace

// The columns are read after the first step: a statement prepared before another connection
// changed the schema is compiled again by it.
SqliteRecordset::SqliteRecordset(sqlite3* db, sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  const int columns = sqlite3_column_count(statement);
  for (int c = 0; c < columns; ++c) {
    const char* name = sqlite3_column_name(statement, c);
    names_.push_back(name ? name : "");
    upperNames_.push_back(vb::UCase(names_.back()));
  }
  for (;; rc = sqlite3_step(statement)) {
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) RaiseSqliteFailure(db);
    std::vector<Value> row;
    row.reserve(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) row.push_back(ColumnValue(statement, c));
    rows_.push_back(std::move(row));
  }
}

void SqliteRecordset::CheckOpen() const {
  if (!open_) RaiseError(kErrObjectClosed, "Operation is not allowed when the object is closed.");
}

void SqliteRecordset::CheckCurrent() const {
  CheckOpen();
  if (position_ >= rows_.size())
    RaiseError(kErrNoCurrentRecord,
               "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a "
               "current record.");
}

bool SqliteRecordset::Eof() const {
  CheckOpen();
  return position_ >= rows_.size();
}

// Forward-only: before the first row only when there is none.
bool SqliteRecordset::Bof() const {
  CheckOpen();
  return rows_.empty();
}

int32_t SqliteRecordset::FieldCount() const {
  CheckOpen();
  return static_cast<int32_t>(names_.size());
}

std::string SqliteRecordset::FieldName(int32_t index) const {
  CheckOpen();
  if (index < 0 || static_cast<size_t>(index) >= names_.size())
    RaiseError(kErrItemNotFound, "Item cannot be found in the collection corresponding to the requested name or ordinal.");
  return names_[static_cast<size_t>(index)];
}

Value SqliteRecordset::Field(const std::string& name) const {
  CheckOpen();
  // Field names compare without regard to case.
  const std::string wanted = vb::UCase(name);
  for (size_t c = 0; c < upperNames_.size(); ++c)
    if (upperNames_[c] == wanted) {
      CheckCurrent();
      return rows_[position_][c];
    }
  RaiseError(kErrItemNotFound, "Item cannot be found in the collection corresponding to the requested name or ordinal: " + name);
}

Value SqliteRecordset::Field(int32_t index) const {
  FieldName(index);
  CheckCurrent();
  return rows_[position_][static_cast<size_t>(index)];
}

void SqliteRecordset::MoveNext() {
  CheckCurrent();
  ++position_;
}

void SqliteRecordset::Close() {
  CheckOpen();
  open_ = false;
  rows_.clear();
}

}  // namespace palvex::headless
