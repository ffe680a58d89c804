#pragma once
#include <sqlite3.h>

#include <string>

#include "runtime/value.h"

// How host values are stored in our SQLite files and come back:
// - Boolean (Yes/No) columns are declared BOOLEAN, YESNO or BIT; True is stored as 1, False as 0,
//   and every value of such a column reads back as a Boolean.
// - Date columns are declared DATE, DATETIME or TIMESTAMP. A bound date value is stored as the
//   text "YYYY/MM/DD HH:MM:SS" (zero-padded, so that it sorts as text); a bound text is stored
//   as given. Both, and a number (a date serial), read back as a Date value.
// - Other columns: integers read back as Long (Double beyond 32 bits), reals as Double, texts as
//   String, NULL as Null.
namespace palvex::headless {

// Binds one host value to parameter `index` (1-based) of a statement.
void BindValue(sqlite3* db, sqlite3_stmt* statement, int index, const Value& value);

// The host value of column `column` of the current row.
Value ColumnValue(sqlite3_stmt* statement, int column);

// The stored text of a date value.
std::string StoredDateText(double serial);

}  // namespace palvex::headless
