#pragma once
#include <cstdint>
#include <vector>

#include "runtime/value.h"

// The cell error values of the host beyond the two the library itself gives.
namespace palvex::headless {

inline constexpr int32_t kCellErrorNull = 2000;  // #NULL!
inline constexpr int32_t kCellErrorDiv0 = 2007;  // #DIV/0!
inline constexpr int32_t kCellErrorRef = 2023;   // #REF!
inline constexpr int32_t kCellErrorName = 2029;  // #NAME?
inline constexpr int32_t kCellErrorNum = 2036;   // #NUM!

struct CellErrorName {
  const char* name;
  int32_t code;
};

// Every cell error with the text a cell shows for it.
inline const std::vector<CellErrorName>& CellErrorNames() {
  static const std::vector<CellErrorName> names = {
      {"#NULL!", kCellErrorNull}, {"#DIV/0!", kCellErrorDiv0}, {"#VALUE!", kCellErrorValue}, {"#REF!", kCellErrorRef},
      {"#NAME?", kCellErrorName}, {"#NUM!", kCellErrorNum},   {"#N/A", kCellErrorNA},
  };
  return names;
}

}  // namespace palvex::headless
