#include "headless/databases/sqlite_handle_pool.h"

namespace palvex::headless {
namespace {

// The library works on two files, one connection at a time; a few more cover tests and forms.
constexpr size_t kMostKept = 4;
// More than the distinct statements the library runs on one file.
constexpr size_t kMostStatements = 64;

// No transaction and no unfinished statement: the handle holds no lock on its file.
bool Idle(sqlite3* db) {
  if (sqlite3_get_autocommit(db) == 0) return false;
  for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s))
    if (sqlite3_stmt_busy(s)) return false;
  return true;
}

}  // namespace

sqlite3_stmt* StatementCache::Take(const std::string& text) {
  for (auto kept = kept_.begin(); kept != kept_.end(); ++kept)
    if (kept->first == text) {
      sqlite3_stmt* statement = kept->second;
      kept_.erase(kept);
      return statement;
    }
  return nullptr;
}

void StatementCache::Put(std::string text, sqlite3_stmt* statement) {
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (kept_.size() >= kMostStatements) {
    sqlite3_finalize(kept_.front().second);
    kept_.erase(kept_.begin());
  }
  kept_.emplace_back(std::move(text), statement);
}

void StatementCache::Clear() {
  for (const auto& kept : kept_) sqlite3_finalize(kept.second);
  kept_.clear();
}

SqliteHandle::~SqliteHandle() {
  statements.Clear();
  sqlite3_close_v2(db);  // rolls an open transaction back
}

std::unique_ptr<SqliteHandle> SqliteHandlePool::Take(const std::string& path, DatabaseFileIdentity file) {
  std::unique_ptr<SqliteHandle> found;
  for (auto kept = idle_.begin(); kept != idle_.end();) {
    if (kept->path != path || (kept->file == file && found)) {
      ++kept;
      continue;
    }
    if (kept->file == file) found = std::move(kept->handle);
    kept = idle_.erase(kept);  // the others' file is no longer the one the path names
  }
  return found;
}

void SqliteHandlePool::Give(const std::string& path, DatabaseFileIdentity file, std::unique_ptr<SqliteHandle> handle) {
  if (!handle || !Idle(handle->db)) return;
  if (idle_.size() >= kMostKept) idle_.erase(idle_.begin());
  idle_.push_back({path, file, std::move(handle)});
}

void SqliteHandlePool::Empty() { idle_.clear(); }

}  // namespace palvex::headless
