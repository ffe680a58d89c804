#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/value.h"

// Database access as the system uses it: a connection opened with a connection string, literal
// statements and statements whose values travel only as bound parameters ("?"), forward-only
// recordsets and transactions.
namespace palvex::host {

// The error a connection raises when another user or program holds the database longer than
// the connection waits for its lock: the statement, or the open, did nothing.
inline constexpr int kErrDatabaseBusy = 3218;

class Recordset : public HostObject {
 public:
  virtual bool Eof() const = 0;
  virtual bool Bof() const = 0;
  virtual int32_t FieldCount() const = 0;
  virtual std::string FieldName(int32_t index) const = 0;
  // Fields by name (case-insensitive) or by 0-based index; a read at EOF fails.
  virtual Value Field(const std::string& name) const = 0;
  virtual Value Field(int32_t index) const = 0;
  virtual void MoveNext() = 0;
  virtual void Close() = 0;  // fails when already closed
};

class Connection : public HostObject {
 public:
  // "Provider=...;Data Source=PATH;": a missing or unreadable file is an error.
  virtual void Open(const std::string& connectionString) = 0;
  virtual void Close() = 0;  // fails when not open
  virtual bool IsOpen() const = 0;
  virtual void Execute(const std::string& sql, const std::vector<Value>& parameters = {}) = 0;
  virtual std::shared_ptr<Recordset> OpenRecordset(const std::string& sql,
                                                   const std::vector<Value>& parameters = {}) = 0;
  // A transaction takes the database's write lock when it begins, waiting a bounded time for a
  // writer that holds it; nested ones become savepoints.
  virtual void BeginTrans() = 0;
  virtual void CommitTrans() = 0;
  virtual void RollbackTrans() = 0;  // fails without a transaction
};

}  // namespace palvex::host
