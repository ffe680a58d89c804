#include "headless/databases/sqlite_values.h"

#include <cstdio>
#include <limits>

#include "headless/databases/connection_string.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"
#include "runtime/vb_strings.h"

namespace palvex::headless {
namespace {

enum class ColumnClass { Plain, Boolean, Date };

ColumnClass ClassOf(sqlite3_stmt* statement, int column) {
  const char* declared = sqlite3_column_decltype(statement, column);
  const std::string type = vb::UCase(declared ? declared : "");
  if (type == "BOOLEAN" || type == "BOOL" || type == "YESNO" || type == "BIT") return ColumnClass::Boolean;
  if (type == "DATE" || type == "DATETIME" || type == "TIMESTAMP") return ColumnClass::Date;
  return ColumnClass::Plain;
}

void Check(sqlite3* db, int rc) {
  if (rc != SQLITE_OK) RaiseError(kErrDatabase, sqlite3_errmsg(db));
}

std::string Text(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  return text ? std::string(reinterpret_cast<const char*>(text),
                            static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string();
}

// "YYYY-MM-DD HH:MM:SS" as SQLite's own date functions write it.
bool ParseIsoDate(const std::string& s, double& serial) {
  int y, mo, d, h = 0, mi = 0, sec = 0;
  char extra = 0;
  int n = std::sscanf(s.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &sec, &extra);
  if (!(n == 3 || n == 6)) return false;
  try {
    serial = vb::CDate(Value(std::to_string(y) + "/" + std::to_string(mo) + "/" + std::to_string(d) + " " +
                             std::to_string(h) + ":" + std::to_string(mi) + ":" + std::to_string(sec)));
  } catch (const RuntimeError&) {
    return false;
  }
  return true;
}

}  // namespace

std::string StoredDateText(double serial) {
  int y, mo, d, h, mi, s;
  vb::SplitDate(serial, y, mo, d, h, mi, s);
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
  return buffer;
}

void BindValue(sqlite3* db, sqlite3_stmt* statement, int index, const Value& value) {
  switch (value.Kind()) {
    case ValueKind::Empty:
    case ValueKind::Null: Check(db, sqlite3_bind_null(statement, index)); return;
    case ValueKind::Integer:
    case ValueKind::Long: Check(db, sqlite3_bind_int64(statement, index, value.AsLong())); return;
    case ValueKind::Double: Check(db, sqlite3_bind_double(statement, index, value.AsDouble())); return;
    case ValueKind::Boolean: Check(db, sqlite3_bind_int(statement, index, value.AsBoolean() ? 1 : 0)); return;
    case ValueKind::Date: {
      const std::string text = StoredDateText(value.AsDouble());
      Check(db, sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
      return;
    }
    case ValueKind::String: {
      const std::string& text = value.AsString();
      Check(db, sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
      return;
    }
    default:
      RaiseError(kErrDatabase, "Parameter " + std::to_string(index) + " holds a value that cannot be stored.");
  }
}

Value ColumnValue(sqlite3_stmt* statement, int column) {
  const int type = sqlite3_column_type(statement, column);
  if (type == SQLITE_NULL) return Value::Null();
  switch (ClassOf(statement, column)) {
    case ColumnClass::Boolean:
      if (type == SQLITE_TEXT) {
        try {
          return Value(vb::CBool(Value(Text(statement, column))));
        } catch (const RuntimeError&) {
          return Value(Text(statement, column));
        }
      }
      return Value(sqlite3_column_double(statement, column) != 0.0);
    case ColumnClass::Date:
      if (type == SQLITE_TEXT) {
        const std::string text = Text(statement, column);
        double serial = 0;
        if (ParseIsoDate(text, serial)) return Value::Date(serial);
        try {
          return Value::Date(vb::CDate(Value(text)));
        } catch (const RuntimeError&) {
          return Value(text);  // not a date: shown as stored
        }
      }
      if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return Value::Date(sqlite3_column_double(statement, column));
      break;
    case ColumnClass::Plain: break;
  }
  switch (type) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 v = sqlite3_column_int64(statement, column);
      if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
        return Value(static_cast<int32_t>(v));
      return Value(static_cast<double>(v));
    }
    case SQLITE_FLOAT: return Value(sqlite3_column_double(statement, column));
    default: return Value(Text(statement, column));
  }
}

}  // namespace palvex::headless
