#pragma once
#include <sqlite3.h>

#include <string>

// The host error of a failed SQLite call, as the host's provider reports it.
namespace palvex::headless {

// True for the result codes of a lock that another connection held past the busy wait.
bool IsBusy(int resultCode);

// The last failure on `db`: busy (host::kErrDatabaseBusy) when another connection held the lock
// past the wait, otherwise the provider's generic error with SQLite's text, after `context`.
[[noreturn]] void RaiseSqliteFailure(sqlite3* db, const std::string& context = {});

}  // namespace palvex::headless
