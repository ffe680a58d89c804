/*
 * Takes a connection string apart and returns the database file it names. One pass cuts the text
 * into key and value pairs and refuses malformed parts as it meets them; only then are the keys,
 * the provider and the data source checked, in that order. A string with several faults therefore
 * reports a syntax fault first.
 */
#include "headless/databases/connection_string.h"

#include <map>

#include "runtime/runtime_error.h"
#include "runtime/vb_strings.h"

namespace palvex::headless {
namespace {

using vb::Trim;

[[noreturn]] void Refuse(const std::string& why, const std::string& connectionString) {
  RaiseError(kErrDatabase, "Invalid connection string (" + why + "): " + connectionString);
}

}  // namespace

std::string DataSourceOf(const std::string& connectionString) {
  std::map<std::string, std::string> pairs;
  size_t i = 0;
  const size_t n = connectionString.size();
  while (i < n) {
    const size_t eq = connectionString.find('=', i);
    const size_t semi = connectionString.find(';', i);
    if (semi == i) {  // an empty segment, as after the final ";"
      ++i;
      continue;
    }
    // The next "=" belongs to a later segment or does not exist. In "Provider=X; ;Data Source=a"
    // the scan at 11 finds ";" at 12 and "=" at 24, so the blank segment is skipped and i becomes
    // 13.
    if (eq == std::string::npos || (semi != std::string::npos && semi < eq)) {
      if (Trim(connectionString.substr(i, semi == std::string::npos ? std::string::npos : semi - i)).empty()) {
        i = semi == std::string::npos ? n : semi + 1;
        continue;
      }
      Refuse("a part without \"=\"", connectionString);
    }
    const std::string key = vb::UCase(Trim(connectionString.substr(i, eq - i)));
    size_t j = eq + 1;
    while (j < n && connectionString[j] == ' ') ++j;
    std::string value;
    // A quoted value is kept untrimmed. Quotes cannot be escaped: in "a""b" the second quote
    // closes the value and the third is refused as trailing text.
    if (j < n && connectionString[j] == '"') {
      const size_t close = connectionString.find('"', j + 1);
      if (close == std::string::npos) Refuse("an unclosed quote", connectionString);
      value = connectionString.substr(j + 1, close - j - 1);
      j = close + 1;
      while (j < n && connectionString[j] == ' ') ++j;
      if (j < n && connectionString[j] != ';') Refuse("text after a quoted value", connectionString);
    } else {
      // Only ";" ends an unquoted value, so Data Source=a=b yields a=b.
      const size_t end = connectionString.find(';', j);
      value = Trim(connectionString.substr(j, end == std::string::npos ? std::string::npos : end - j));
      j = end == std::string::npos ? n : end;
    }
    if (key.empty()) Refuse("an empty key", connectionString);
    // Keys are upper-cased by now, so "data source" repeats "Data Source".
    if (pairs.count(key)) Refuse("\"" + key + "\" given twice", connectionString);
    pairs[key] = value;
    i = j < n ? j + 1 : n;
  }
  for (const auto& [key, value] : pairs)
    if (key != "PROVIDER" && key != "DATA SOURCE") Refuse("unknown key \"" + key + "\"", connectionString);
  auto provider = pairs.find("PROVIDER");
  if (provider == pairs.end()) Refuse("no Provider", connectionString);
  if (vb::UCase(provider->second) != vb::UCase(kDatabaseProvider))
    RaiseError(kErrDatabase, "Provider cannot be found. It may not be properly installed: " + provider->second);
  auto source = pairs.find("DATA SOURCE");
  if (source == pairs.end()) Refuse("no Data Source", connectionString);
  // Reached by "Data Source= ;", whose value is trimmed to nothing; blanks inside quotes would
  // pass.
  if (source->second.empty()) RaiseError(kErrDatabase, "No database file is named: the Data Source is empty.");
  return source->second;
}

}  // namespace palvex::headless
