#pragma once
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "headless/databases/sqlite_handle_pool.h"
#include "host/database.h"

namespace palvex::headless {

// A database connection over an existing SQLite file. The file must exist and be a database:
// nothing is ever created here. One statement a call; values only as bound parameters.
// With a pool, a closed connection's handle is kept there and serves the next open of the same file.
class SqliteConnection : public host::Connection {
 public:
  explicit SqliteConnection(std::shared_ptr<SqliteHandlePool> pool = nullptr) : pool_(std::move(pool)) {}
  ~SqliteConnection() override;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  void Open(const std::string& connectionString) override;
  void Close() override;
  bool IsOpen() const override { return handle_ != nullptr; }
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
  void Release();

  std::shared_ptr<SqliteHandlePool> pool_;
  std::unique_ptr<SqliteHandle> handle_;
  std::string path_;
  DatabaseFileIdentity file_;
  int depth_ = 0;
};

// Creates a new database file from a script of SQL statements, as the deployment does; refuses
// to touch a file that exists already.
void CreateDatabaseFromScript(const std::string& path, const std::string& script);

// Removes a database file of an earlier run before it is built again; refuses one that another
// process holds (it would lose its tables) and a symbolic link.
void RemoveDatabaseNotInUse(const std::string& path);

}  // namespace palvex::headless
