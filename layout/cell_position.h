#pragma once
#include <cstdint>

// The row and column of a catalogued address, for the tables that hold cells by position: the
// catalogue names a cell once, by its address ("C5", "AB24"; a range by its first cell).
namespace palvex::layout {

struct CellPosition {
  int32_t row;
  int32_t column;
};

constexpr CellPosition PositionOf(const char* address) {
  CellPosition at{0, 0};
  const char* p = address;
  for (; *p >= 'A' && *p <= 'Z'; ++p) at.column = at.column * 26 + (*p - 'A' + 1);
  for (; *p >= '0' && *p <= '9'; ++p) at.row = at.row * 10 + (*p - '0');
  return at;
}

}  // namespace palvex::layout
