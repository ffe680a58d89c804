#include "headless/sqlite_handle_pool.h"

namespace palvex::headless {
namespace {

// The library works on two files, one connection at a time; a few more cover tests and forms.
constexpr size_t kMostKept = 4;

// No transaction and no unfinished statement: the handle holds no lock on its file.
bool Idle(sqlite3* db) { return sqlite3_get_autocommit(db) != 0 && sqlite3_next_stmt(db, nullptr) == nullptr; }

}  // namespace

sqlite3* SqliteHandlePool::Take(const std::string& path, DatabaseFileIdentity file) {
  sqlite3* found = nullptr;
  for (auto kept = idle_.begin(); kept != idle_.end();) {
    if (kept->path != path || (kept->file == file && found)) {
      ++kept;
      continue;
    }
    if (kept->file == file)
      found = kept->db;
    else
      sqlite3_close_v2(kept->db);  // its file is no longer the one the path names
    kept = idle_.erase(kept);
  }
  return found;
}

void SqliteHandlePool::Give(const std::string& path, DatabaseFileIdentity file, sqlite3* db) {
  if (!db) return;
  if (!Idle(db)) {
    sqlite3_close_v2(db);  // rolls an open transaction back
    return;
  }
  if (idle_.size() >= kMostKept) {
    sqlite3_close_v2(idle_.front().db);
    idle_.erase(idle_.begin());
  }
  idle_.push_back({path, file, db});
}

void SqliteHandlePool::Empty() {
  for (const Kept& kept : idle_) sqlite3_close_v2(kept.db);
  idle_.clear();
}

}  // namespace palvex::headless
