#pragma once
#include <string>

#include "host/object_model.h"
#include "runtime/value.h"

namespace palvex::driver {

// A cell's value as the host shows it in the general format: numbers with up to 15 significant
// digits, TRUE and FALSE, dates as short date and time, cell errors by their names.
std::string ShownValue(const Value& v);

// A cell as the host shows it: a date or a number under a date format through that format
// ("yyyy/m/d" shows 2024/1/2), anything else as in the general format.
std::string ShownCell(const host::Range& cell);

// Whether a shown value matches what a scenario expects: the same text, or, for a number, a
// number within the tolerance (0 unless given); Booleans match in any letter case.
bool MatchesExpected(const Value& v, const std::string& expected, double tolerance);
bool MatchesExpected(const Value& v, const std::string& shown, const std::string& expected, double tolerance);

}  // namespace palvex::driver
