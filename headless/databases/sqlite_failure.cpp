/*
 * Turns SQLite's last error on a handle into a host error, keeping lock conflicts apart from other
 * failures.
 */
#include "headless/databases/sqlite_failure.h"

#include "headless/databases/connection_string.h"
#include "host/database.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {

bool IsBusy(int resultCode) {
  // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
  // SQLITE_BUSY.
  const int primary = resultCode & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

void RaiseSqliteFailure(sqlite3* db, const std::string& context) {
  if (!db) RaiseError(kErrDatabase, context + "out of memory");
  // Copied at once, because later SQLite calls on the handle may overwrite the message.
  const std::string why = sqlite3_errmsg(db);
  if (IsBusy(sqlite3_extended_errcode(db))) {
    const char* file = sqlite3_db_filename(db, "main");
    RaiseError(host::kErrDatabaseBusy, "The database '" + std::string(file ? file : "") +
                                           "' is in use by another user or program: " + why + ".");
  }
  RaiseError(kErrDatabase, context + why);
}

}  // namespace palvex::headless
