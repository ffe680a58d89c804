#pragma once
#include <string>

namespace palvex::headless {

// The one provider our database layer stands in for.
inline constexpr const char* kDatabaseProvider = "Microsoft.ACE.OLEDB.12.0";

// The error number that the database layer's own failures carry (the automation layer's
// generic failure code, as the host reports provider errors).
inline constexpr int kErrDatabase = -2147467259;

// The database file named by a connection string of the form
// "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=PATH;". Keys are matched without regard to
// case; a value may be enclosed in double quotes to hold a ";". Anything else (another
// provider, an unknown key, a missing or empty data source) is refused with a RuntimeError.
std::string DataSourceOf(const std::string& connectionString);

}  // namespace palvex::headless
