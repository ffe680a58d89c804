#pragma once
#include <string>

#include "runtime/value.h"

namespace palvex::headless {

// A text written into a cell becomes what the host makes of typed input: "" an empty cell,
// numeric text a number ("0100" is 100, "50%" is 0.5), "True"/"False" in any case a Boolean,
// "y/m/d" and "y/m/d h:mm:ss" a date, a leading apostrophe keeps the rest as text, anything
// else stays text.
Value CoerceTypedText(const std::string& text);

// What a cell stores for a written value: texts coerced, Integer and Long as Double, Null as an
// empty cell; objects and arrays are a type mismatch; a number that is not finite and a text of
// more than 32,767 characters are refused with error 1004.
Value CellValueOf(const Value& v);

}  // namespace palvex::headless
