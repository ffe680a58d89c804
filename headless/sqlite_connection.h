#pragma once
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "host/database.h"

namespace palvex::headless {

// A database connection over an existing SQLite file. The file must exist and be a database:
// nothing is ever created here. One statement a call; values only as bound parameters.
class SqliteConnection : public host::Connection {
 public:
  SqliteConnection() = default;
  ~SqliteConnection() override;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  void Open(const std::string& connectionString) override;
  void Close() override;
  bool IsOpen() const override { return db_ != nullptr; }
  void Execute(const std::string& sql, const std::vector<Value>& parameters = {}) override;
  std::shared_ptr<host::Recordset> OpenRecordset(const std::string& sql,
                                                 const std::vector<Value>& parameters = {}) override;
  void BeginTrans() override;
  void CommitTrans() override;
  void RollbackTrans() override;

  const std::string& Path() const { return path_; }
  int TransactionDepth() const { return depth_; }

 private:
  struct Statement;
  Statement Prepare(const std::string& sql, const std::vector<Value>& parameters);
  void Plain(const std::string& sql);
  void CheckOpen() const;

  sqlite3* db_ = nullptr;
  std::string path_;
  int depth_ = 0;
};

// Creates a new database file from a script of SQL statements, as the deployment does; refuses
// to touch a file that exists already.
void CreateDatabaseFromScript(const std::string& path, const std::string& script);

// Removes a database file of an earlier run before it is built again; refuses one that another
// process holds (it would lose its tables) and a symbolic link.
void RemoveDatabaseNotInUse(const std::string& path);

}  // namespace palvex::headless
