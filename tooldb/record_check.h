#pragma once
#include <string>

// The existence test behind the forms' record checks: whether a table holds no row whose key
// column equals a value. The value is a bound parameter; table and column must be one of the
// system's own keys (ENDMIL.model, DISK.model, POST_PROGRAM.POST_NAME), any other text is
// refused before a statement is built. Opens and closes the tool database; no handler.
namespace palvex::tooldb {

bool NoRowWithKey(const std::string& table, const std::string& field, const std::string& value);

}  // namespace palvex::tooldb
