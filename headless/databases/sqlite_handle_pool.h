#pragma once
#include <sqlite3.h>
#include <sys/types.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace palvex::headless {

// The file a database path named when it was opened. While a handle holds the file open its
// inode cannot be reused, so a file replaced at the same path has another identity.
struct DatabaseFileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const DatabaseFileIdentity&) const = default;
};

// The prepared statements of one handle by their text, reset between uses: preparing a statement
// again costs more than most of what the library runs. A statement in use is taken out.
class StatementCache {
 public:
  StatementCache() = default;
  ~StatementCache() { Clear(); }
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;

  // The kept statement of this text, or null.
  sqlite3_stmt* Take(const std::string& text);
  // Resets the statement and keeps it; the oldest goes past the cache's size.
  void Put(std::string text, sqlite3_stmt* statement);
  // Finalizes every kept statement (a handle with statements left cannot close).
  void Clear();

 private:
  std::vector<std::pair<std::string, sqlite3_stmt*>> kept_;
};

// One open SQLite handle with what it carries from connection to connection: its prepared
// statements, and the note its authorizer keeps at this fixed address (setting the authorizer
// again would outdate every prepared statement). Destroying it closes the handle, its
// statements first (a handle with statements left would stay open).
struct SqliteHandle {
  explicit SqliteHandle(sqlite3* open) : db(open) {}
  ~SqliteHandle();
  SqliteHandle(const SqliteHandle&) = delete;
  SqliteHandle& operator=(const SqliteHandle&) = delete;

  sqlite3* db;
  StatementCache statements;
  // Set when a statement left something on the handle beyond its file (a pragma's setting, a
  // temporary object): another connection would find it there, so the handle is not kept.
  bool leftState = false;
};

// The SQLite handles of closed connections, kept for the next connection to the same file, as
// the host's database provider pools its connections: opening a file and reading its schema is
// most of a short database operation. A kept handle is idle (no transaction, no statement), so
// it holds no lock; SQLite notices another connection's writes when the next statement starts.
class SqliteHandlePool {
 public:
  SqliteHandlePool() = default;
  SqliteHandlePool(const SqliteHandlePool&) = delete;
  SqliteHandlePool& operator=(const SqliteHandlePool&) = delete;

  // A kept handle on this very file, or null. Handles on a file since replaced at the path are
  // closed here.
  std::unique_ptr<SqliteHandle> Take(const std::string& path, DatabaseFileIdentity file);
  // Keeps an idle handle; closes a busy one (an open transaction is rolled back) or one past
  // the pool's size.
  void Give(const std::string& path, DatabaseFileIdentity file, std::unique_ptr<SqliteHandle> handle);
  // Closes every kept handle.
  void Empty();
  size_t Size() const { return idle_.size(); }

 private:
  struct Kept {
    std::string path;
    DatabaseFileIdentity file;
    std::unique_ptr<SqliteHandle> handle;
  };
  std::vector<Kept> idle_;
};

}  // namespace palvex::headless
