#include "headless/databases/sqlite_connection.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "headless/databases/connection_string.h"
#include "headless/databases/sqlite_failure.h"
#include "headless/databases/sqlite_recordset.h"
#include "headless/databases/sqlite_values.h"
#include "headless/platform/file_beside.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

constexpr int kErrObjectClosed = 3704;
constexpr int kErrObjectOpen = 3705;
constexpr int kErrNoTransaction = 3034;
constexpr int kBusyWaitMilliseconds = 2000;

[[noreturn]] void Fail(sqlite3* db) { RaiseSqliteFailure(db); }

// A file that is not a database must not be opened: SQLite would take an empty file for an empty
// database and create the tables in it.
DatabaseFileIdentity CheckIsDatabaseFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) RaiseError(kErrDatabase, "Could not find file '" + path + "'.");
  if (!S_ISREG(info.st_mode)) RaiseError(kErrDatabase, "'" + path + "' is not a database file.");
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) RaiseError(kErrDatabase, "The database file '" + path + "' cannot be read.");
  char header[16] = {};
  const ssize_t got = ::pread(fd, header, sizeof header, 0);
  ::close(fd);
  if (got != static_cast<ssize_t>(sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0)
    RaiseError(kErrDatabase, "Unrecognized database format '" + path + "'.");
  return {info.st_dev, info.st_ino};
}

sqlite3* OpenHandle(const std::string& path) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) {
    const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close_v2(db);
    RaiseError(kErrDatabase, "The database '" + path + "' cannot be opened: " + why);
  }
  // How long a statement waits for a lock that another connection holds before it reports the
  // database busy.
  sqlite3_busy_timeout(db, kBusyWaitMilliseconds);
  return db;
}

// The header can look right on a damaged file; reading the schema proves it is one. A file that
// another program holds locked is busy, not damaged.
void ProveReadable(sqlite3* db, const std::string& path) {
  char* error = nullptr;
  if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string why = error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    if (IsBusy(sqlite3_extended_errcode(db))) RaiseSqliteFailure(db);
    RaiseError(kErrDatabase, "Unrecognized database format '" + path + "': " + why);
  }
}

std::string Normalised(const std::string& sql) {
  std::string out;
  for (char c : sql) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
      continue;
    }
    out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  while (!out.empty() && (out.back() == ' ' || out.back() == ';')) out.pop_back();
  return out;
}

// The host's "last autonumber of this connection" is SQLite's last inserted row id.
std::string Translated(const std::string& sql) {
  if (Normalised(sql) == "SELECT @@IDENTITY") return "SELECT last_insert_rowid()";
  return sql;
}

// Reading and writing rows, transactions and functions leave nothing on the handle that a new
// connection would not have (the last autonumber is cleared when a kept handle is served).
bool LeavesNothingBehind(int action) {
  switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
      return true;
    default:
      return false;
  }
}

// Every connection the host opens stays with its one file: no statement may attach another
// (ATTACH, and VACUUM INTO, which attaches its target) or reach outside it.
int DenyOtherFiles(void* leftState, int action, const char*, const char*, const char*, const char*) {
  if (action == SQLITE_ATTACH || action == SQLITE_DETACH) return SQLITE_DENY;
  if (leftState && !LeavesNothingBehind(action)) *static_cast<bool*>(leftState) = true;
  return SQLITE_OK;
}

void ConfineToItsFile(sqlite3* db, bool* leftState = nullptr) {
  sqlite3_set_authorizer(db, &DenyOtherFiles, leftState);
  sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
}

bool OnlyBlanksAndSemicolons(const char* tail) {
  for (; tail && *tail; ++tail)
    if (*tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n' && *tail != ';') return false;
  return true;
}

}  // namespace

// A statement in use; a whole one goes back to the cache it is kept in, if any.
struct SqliteConnection::Statement {
  sqlite3_stmt* handle = nullptr;
  std::string text;
  StatementCache* keptIn = nullptr;
  Statement() = default;
  Statement(Statement&& other) noexcept
      : handle(std::exchange(other.handle, nullptr)), text(std::move(other.text)), keptIn(other.keptIn) {}
  Statement(const Statement&) = delete;
  ~Statement() {
    if (!handle) return;
    if (keptIn)
      keptIn->Put(std::move(text), handle);
    else
      sqlite3_finalize(handle);
  }
};

SqliteConnection::~SqliteConnection() {
  if (handle_) Release();  // an open transaction is rolled back
}

void SqliteConnection::CheckOpen() const {
  if (!handle_) RaiseError(kErrObjectClosed, "Operation is not allowed when the object is closed.");
}

void SqliteConnection::Open(const std::string& connectionString) {
  if (handle_) RaiseError(kErrObjectOpen, "Operation is not allowed when the object is open.");
  const std::string path = DataSourceOf(connectionString);
  const DatabaseFileIdentity file = CheckIsDatabaseFile(path);
  // A kept handle read this very file's schema when it was opened; SQLite reads it again itself
  // when another connection has changed it.
  std::unique_ptr<SqliteHandle> handle = pool_ ? pool_->Take(path, file) : nullptr;
  if (handle) {
    sqlite3_set_last_insert_rowid(handle->db, 0);
  } else {
    handle = std::make_unique<SqliteHandle>(OpenHandle(path));
    ConfineToItsFile(handle->db, &handle->leftState);
    ProveReadable(handle->db, path);
  }
  handle_ = std::move(handle);
  path_ = path;
  file_ = file;
  depth_ = 0;
}

void SqliteConnection::Close() {
  CheckOpen();
  Release();
  depth_ = 0;
}

// The handle goes to the pool unless a statement left something on it (it closes as it goes);
// the pool closes it too when a transaction is still open.
void SqliteConnection::Release() {
  std::unique_ptr<SqliteHandle> handle = std::move(handle_);
  if (pool_ && !handle->leftState) pool_->Give(path_, file_, std::move(handle));
}

SqliteConnection::Statement SqliteConnection::Prepare(const std::string& sql, const std::vector<Value>& parameters) {
  CheckOpen();
  Statement statement;
  statement.text = Translated(sql);
  // After a statement that left something on the handle, each is compiled afresh under it.
  sqlite3* const db = handle_->db;
  StatementCache& statements = handle_->statements;
  const bool cached = pool_ && !handle_->leftState;
  if (cached) statement.handle = statements.Take(statement.text);
  if (!statement.handle) {
    const std::string& text = statement.text;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, text.c_str(), static_cast<int>(text.size()), &statement.handle, &tail) != SQLITE_OK)
      Fail(db);
    if (!statement.handle) RaiseError(kErrDatabase, "The command text holds no statement.");
    if (!OnlyBlanksAndSemicolons(tail)) RaiseError(kErrDatabase, "Characters found after end of SQL statement.");
  }
  if (cached) statement.keptIn = &statements;
  const int expected = sqlite3_bind_parameter_count(statement.handle);
  if (expected != static_cast<int>(parameters.size()))
    RaiseError(kErrDatabase, "The statement takes " + std::to_string(expected) + " parameters, " +
                                 std::to_string(parameters.size()) + " were given.");
  for (size_t i = 0; i < parameters.size(); ++i) BindValue(db, statement.handle, static_cast<int>(i) + 1, parameters[i]);
  return statement;
}

void SqliteConnection::Execute(const std::string& sql, const std::vector<Value>& parameters) {
  Statement statement = Prepare(sql, parameters);
  for (;;) {
    const int rc = sqlite3_step(statement.handle);
    if (rc == SQLITE_DONE) return;
    if (rc != SQLITE_ROW) Fail(handle_->db);
  }
}

std::shared_ptr<host::Recordset> SqliteConnection::OpenRecordset(const std::string& sql,
                                                                 const std::vector<Value>& parameters) {
  Statement statement = Prepare(sql, parameters);
  return std::make_shared<SqliteRecordset>(handle_->db, statement.handle);
}

void SqliteConnection::Plain(const std::string& sql) {
  CheckOpen();
  if (sqlite3_exec(handle_->db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(handle_->db);
}

// Nested transactions become savepoints, as the host nests them. Every transaction of the system
// writes: it takes the write lock as it begins (waiting the busy time for another writer), so
// that a second writer waits there, before it has read anything, instead of failing half-way
// or writing over what the first one committed meanwhile.
void SqliteConnection::BeginTrans() {
  CheckOpen();
  Plain(depth_ == 0 ? "BEGIN IMMEDIATE" : "SAVEPOINT level" + std::to_string(depth_ + 1));
  ++depth_;
}

void SqliteConnection::CommitTrans() {
  CheckOpen();
  if (depth_ == 0) RaiseError(kErrNoTransaction, "No transaction is active.");
  Plain(depth_ == 1 ? "COMMIT" : "RELEASE level" + std::to_string(depth_));
  --depth_;
}

void SqliteConnection::RollbackTrans() {
  CheckOpen();
  if (depth_ == 0) RaiseError(kErrNoTransaction, "No transaction is active.");
  // A full disk or a rolling-back conflict ends the transaction inside SQLite already; what the
  // caller asks for is done, and a failure here would hide the error being handled.
  if (sqlite3_get_autocommit(handle_->db)) {
    --depth_;
    return;
  }
  if (depth_ == 1)
    Plain("ROLLBACK");
  else
    Plain("ROLLBACK TO level" + std::to_string(depth_) + "; RELEASE level" + std::to_string(depth_));
  --depth_;
}

namespace {

// Runs a script statement by statement inside one transaction; a script that is not wholly
// executed (a NUL byte ends the text SQLite sees, a statement fails, the script ends the
// transaction itself) is an error and leaves nothing.
void RunWholeScript(sqlite3* db, const std::string& script) {
  if (const size_t nul = script.find('\0'); nul != std::string::npos)
    throw std::runtime_error("the SQL holds a NUL byte at byte " + std::to_string(nul + 1));
  if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
  const char* next = script.c_str();
  const char* const end = next + script.size();
  while (next < end) {
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, next, static_cast<int>(end - next), &statement, &tail) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db));
    if (!tail || tail <= next) {
      sqlite3_finalize(statement);
      throw std::runtime_error("the SQL could not be read to its end");
    }
    next = tail;
    if (!statement) continue;  // blanks or a comment
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
    if (sqlite3_get_autocommit(db)) throw std::runtime_error("the SQL ends the transaction it runs in");
  }
  if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
}

}  // namespace

namespace {

// Builds the database in the new empty file `temporary`. Only this connection knows the file and
// a failure discards it, so the build needs neither a journal file nor syncs of its own.
void BuildInto(const std::string& temporary, const std::string& script) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(temporary.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK) {
    const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close_v2(db);
    throw std::runtime_error(why);
  }
  try {
    if (sqlite3_exec(db, "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db));
    ConfineToItsFile(db);
    RunWholeScript(db, script);
  } catch (...) {
    sqlite3_close_v2(db);
    throw;
  }
  sqlite3_close_v2(db);
}

[[noreturn]] void FailSystem(const char* what) { throw std::runtime_error(std::string(what) + ": " + std::strerror(errno)); }

}  // namespace

// The database is built beside its place and gets its name only when it is whole and on disk:
// a failure, or a crash on the way, leaves no part-built database under the name.
void CreateDatabaseFromScript(const std::string& path, const std::string& script) {
  struct stat info {};
  if (stat(path.c_str(), &info) == 0) RaiseError(kErrDatabase, "The database file '" + path + "' exists already.");
  std::string temporary;
  const int fd = CreateFileBeside(path, 0644, temporary);
  if (fd < 0) RaiseError(kErrDatabase, "The database '" + path + "' cannot be created: " + std::strerror(errno));
  try {
    try {
      BuildInto(temporary, script);
    } catch (const std::runtime_error& e) {
      throw std::runtime_error(std::string("cannot be built: ") + e.what());
    }
    if (fsync(fd) != 0) FailSystem("cannot be created");
    if (::link(temporary.c_str(), path.c_str()) != 0) FailSystem("cannot be created");
  } catch (const std::runtime_error& e) {
    ::close(fd);
    std::remove(temporary.c_str());
    RaiseError(kErrDatabase, "The database '" + path + "' " + e.what());
  }
  ::close(fd);
  std::remove(temporary.c_str());
  if (!SyncFolderOf(path)) RaiseError(kErrDatabase, "The database '" + path + "' cannot be created: " + std::strerror(errno));
}

void RemoveDatabaseNotInUse(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return;
  if (S_ISLNK(info.st_mode)) RaiseError(kErrDatabase, "'" + path + "' is a symbolic link; it is not replaced.");
  if (!S_ISREG(info.st_mode)) RaiseError(kErrDatabase, "'" + path + "' is not a file; it is not replaced.");
  // Another process that holds the database keeps a lock on it: the exclusive lock is refused
  // then, and it is held while the file goes, so that no one starts using it meanwhile.
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(db);
    RaiseError(kErrDatabase, "The database '" + path + "' cannot be opened to be replaced.");
  }
  const int rc = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
    sqlite3_close_v2(db);
    RaiseError(kErrDatabase, "The database '" + path + "' is in use by another process; it is not replaced.");
  }
  // A file that is no database (rc SQLITE_NOTADB) is no one's database either.
  const bool removed = std::remove(path.c_str()) == 0;
  sqlite3_close_v2(db);
  if (!removed) RaiseError(kErrDatabase, "The database '" + path + "' cannot be removed.");
}

}  // namespace palvex::headless
