#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/database.h"
#include "runtime/value.h"

// The one way into the tool and job databases: one connection, one recordset and one statement
// text shared by every database operation, each of which opens, works and closes again.
namespace palvex::tooldb {

struct DbAccessState {
  std::shared_ptr<host::Connection> dbConnection;
  std::shared_ptr<host::Recordset> dbRecordset;
  std::string sqlText;
  std::string outputFolder;
  double pickedDate = 0;
  bool datePicked = false;
};
DbAccessState& DbAccess();

// A new connection on the file named in K24 (tool) or K27 (job) of the menu sheet. With a
// recordset, the recordset held from before is released; the next query opens the new one.
void OpenToolDatabase(bool withRecordset);
void OpenJobDatabase(bool withRecordset);
// Closes the recordset (when asked) and the connection and releases both; fails when nothing
// is held.
void CloseDatabase(bool withRecordset);

// The statement into sqlText, then run on dbConnection; values only as bound parameters.
void ExecuteStatement(const std::string& sql, const std::vector<Value>& parameters = {});
// The statement into sqlText, then opened as dbRecordset on dbConnection.
host::Recordset& OpenQuery(const std::string& sql, const std::vector<Value>& parameters = {});

void PickFileToCell(int16_t row, int16_t column);
void PickOutputFolder();

enum class DatabaseFile { Tool, Job };

// One database operation's hold on the shared handles: opened on construction; Close() closes
// as CloseDatabase does; any other way out (an error) rolls back a transaction still open and
// closes and releases the handles that this operation opened, so that none outlives it.
class DatabaseOperation {
 public:
  DatabaseOperation(DatabaseFile file, bool withRecordset);
  ~DatabaseOperation();
  DatabaseOperation(const DatabaseOperation&) = delete;
  DatabaseOperation& operator=(const DatabaseOperation&) = delete;

  void BeginTrans();
  void CommitTrans();
  void Close();
  // The failure path of a writer: undoes an open transaction and closes what is still held.
  void Abandon();

 private:
  bool withRecordset_;
  bool inTransaction_ = false;
  std::shared_ptr<host::Connection> connection_;
};

// A writer: open without a recordset, BeginTrans, the statements, CommitTrans, close, then
// `afterClose` (list refresh, success message). Any failure, the open's included, rolls back
// what is not committed, closes, shows the error's description and writes it and sqlText to
// the debug output; the caller learns nothing of it.
void RunDatabaseWriter(DatabaseFile file, const std::function<void()>& statements,
                       const std::function<void()>& afterClose = {});
// A reader with a handler, armed before its open: a failure shows the description and writes
// the two debug lines; the reading's DatabaseOperation has closed the handles by then.
void RunDatabaseReader(const std::function<void()>& reading);

// The report of a database failure: the description alone in an OK message, then the
// description and sqlText as two debug lines.
void ReportDatabaseFailure(const std::string& description);

}  // namespace palvex::tooldb
