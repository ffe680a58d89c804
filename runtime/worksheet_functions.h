#pragma once
#include <cstdint>
#include <vector>

#include "runtime/value.h"

// The host's worksheet functions that the library reaches through WorksheetFunction, computed
// here as the host computes them, and the sheet-level forms that the cell formulas use.
namespace palvex::vb {

// Rounding of the decimal value the sheet shows (15 significant digits), not of the binary
// double: RoundDown(0.6, 4) stays 0.6 and RoundUp(0.1 + 0.2, 1) is 0.3.
enum class DecimalRounding { HalfAwayFromZero, AwayFromZero, TowardZero };
double RoundDecimal(double x, int32_t digits, DecimalRounding mode);

// The sheet's aggregates over a list of arguments. An argument that is an array (a block of
// cells) contributes its numbers only; a scalar argument counts as one cell. A cell error
// among the values of Min, Max or Sum is their result; Count skips errors, CountA counts them.
enum class Aggregate { Min, Max, Sum, Count, CountA };
Value SheetAggregate(Aggregate kind, const std::vector<Value>& args);

// WorksheetFunction as the library calls it: where the sheet function would give a cell error,
// the host raises error 1004.
namespace WorksheetFunction {

// A c x n array of any lower bounds becomes n x c with lower bounds 1; a 1-D array of n becomes
// a column of n rows. Empty entries stay Empty. A scalar is returned as it is.
Value Transpose(const Value& array);
double RoundUp(double x, int32_t digits);    // away from zero
double RoundDown(double x, int32_t digits);  // toward zero
// Empty cells, texts and Booleans of a block are ignored; no number at all gives 0.
double Min(const std::vector<Value>& args);
double Max(const std::vector<Value>& args);
// The cells holding numbers (not numeric text, not Booleans).
double Count(const std::vector<Value>& args);
// The non-empty cells; a formula showing "" holds a text and counts.
double CountA(const std::vector<Value>& args);

}  // namespace WorksheetFunction
}  // namespace palvex::vb
