#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Cell addresses of the host: "A1", "$B$7:$BA$10000", whole columns "B:B" and rows "3:5".
namespace palvex::headless {

inline constexpr int32_t kSheetRows = 1048576;
inline constexpr int32_t kSheetColumns = 16384;

// A block of cells, 1-based and inclusive.
struct CellRect {
  int32_t row1 = 1, column1 = 1, row2 = 1, column2 = 1;

  int32_t Rows() const { return row2 - row1 + 1; }
  int32_t Columns() const { return column2 - column1 + 1; }
  bool Contains(int32_t row, int32_t column) const {
    return row >= row1 && row <= row2 && column >= column1 && column <= column2;
  }
  bool Contains(const CellRect& o) const {
    return o.row1 >= row1 && o.row2 <= row2 && o.column1 >= column1 && o.column2 <= column2;
  }
  bool Intersects(const CellRect& o) const {
    return o.row1 <= row2 && o.row2 >= row1 && o.column1 <= column2 && o.column2 >= column1;
  }
  bool operator==(const CellRect&) const = default;
};

std::optional<CellRect> IntersectRects(const CellRect& a, const CellRect& b);
CellRect BoundingRect(const CellRect& a, const CellRect& b);

// "A" = 1 ... "XFD" = 16384; nullopt for anything else.
std::optional<int32_t> ParseColumnName(const std::string& letters);
std::string ColumnName(int32_t column);

// Parses an address; blanks around the parts are allowed ("B1: X100000 "). Anything that is no
// address of a cell inside the sheet gives nullopt.
std::optional<CellRect> ParseAddress(const std::string& text);

// "$A$1" or "$A$1:$B$2"; without dollars when absolute is false.
std::string FormatAddress(const CellRect& rect, bool absolute = true);

}  // namespace palvex::headless
