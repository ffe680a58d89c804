#include "headless/cells/cell_address.h"

#include <algorithm>

namespace palvex::headless {
namespace {

std::string Trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One part of an address: a cell, a bare column or a bare row.
struct AddressPart {
  std::optional<int32_t> row;
  std::optional<int32_t> column;
};

std::optional<int32_t> ParseRowNumber(const std::string& digits) {
  if (digits.empty() || digits.size() > 7 || digits[0] == '0') return std::nullopt;
  int32_t row = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    row = row * 10 + (c - '0');
  }
  if (row < 1 || row > kSheetRows) return std::nullopt;
  return row;
}

std::optional<AddressPart> ParsePart(const std::string& raw) {
  std::string s = Trimmed(raw);
  size_t i = 0;
  AddressPart part;
  if (i < s.size() && s[i] == '$') ++i;
  size_t letters = i;
  while (i < s.size() && IsLetter(s[i])) ++i;
  if (i > letters) {
    part.column = ParseColumnName(s.substr(letters, i - letters));
    if (!part.column) return std::nullopt;
  }
  // A "$" between the letters and the digits fixes the row, so a row must follow it.
  bool rowDollar = false;
  if (i < s.size() && s[i] == '$') {
    if (!part.column) return std::nullopt;
    ++i;
    rowDollar = true;
  }
  size_t digits = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  if (i != s.size() || (rowDollar && i == digits)) return std::nullopt;
  if (i > digits) {
    part.row = ParseRowNumber(s.substr(digits, i - digits));
    if (!part.row) return std::nullopt;
  } else if (!part.column) {
    return std::nullopt;
  }
  if (s[0] == '$' && !part.column && !part.row) return std::nullopt;
  return part;
}

}  // namespace

std::optional<CellRect> IntersectRects(const CellRect& a, const CellRect& b) {
  if (!a.Intersects(b)) return std::nullopt;
  return CellRect{std::max(a.row1, b.row1), std::max(a.column1, b.column1), std::min(a.row2, b.row2),
                  std::min(a.column2, b.column2)};
}

CellRect BoundingRect(const CellRect& a, const CellRect& b) {
  return CellRect{std::min(a.row1, b.row1), std::min(a.column1, b.column1), std::max(a.row2, b.row2),
                  std::max(a.column2, b.column2)};
}

std::optional<int32_t> ParseColumnName(const std::string& letters) {
  if (letters.empty() || letters.size() > 3) return std::nullopt;
  int32_t column = 0;
  for (char c : letters) {
    if (!IsLetter(c)) return std::nullopt;
    column = column * 26 + ((c & ~0x20) - 'A' + 1);
  }
  if (column < 1 || column > kSheetColumns) return std::nullopt;
  return column;
}

std::string ColumnName(int32_t column) {
  std::string name;
  while (column > 0) {
    int32_t rem = (column - 1) % 26;
    name.insert(name.begin(), static_cast<char>('A' + rem));
    column = (column - 1) / 26;
  }
  return name;
}

std::optional<CellRect> ParseAddress(const std::string& text) {
  size_t colon = text.find(':');
  if (colon == std::string::npos) {
    auto part = ParsePart(text);
    if (!part || !part->row || !part->column) return std::nullopt;
    return CellRect{*part->row, *part->column, *part->row, *part->column};
  }
  if (text.find(':', colon + 1) != std::string::npos) return std::nullopt;
  auto first = ParsePart(text.substr(0, colon));
  auto last = ParsePart(text.substr(colon + 1));
  if (!first || !last) return std::nullopt;
  CellRect rect;
  if (first->row && first->column && last->row && last->column) {
    rect = {*first->row, *first->column, *last->row, *last->column};
  } else if (!first->row && !last->row && first->column && last->column) {
    rect = {1, *first->column, kSheetRows, *last->column};
  } else if (!first->column && !last->column && first->row && last->row) {
    rect = {*first->row, 1, *last->row, kSheetColumns};
  } else {
    return std::nullopt;
  }
  if (rect.row1 > rect.row2) std::swap(rect.row1, rect.row2);
  if (rect.column1 > rect.column2) std::swap(rect.column1, rect.column2);
  return rect;
}

std::string FormatAddress(const CellRect& rect, bool absolute) {
  const char* d = absolute ? "$" : "";
  std::string text;
  auto cell = [&](int32_t row, int32_t column) {
    text.append(d).append(ColumnName(column)).append(d).append(std::to_string(row));
  };
  cell(rect.row1, rect.column1);
  if (rect.Rows() > 1 || rect.Columns() > 1) {
    text.push_back(':');
    cell(rect.row2, rect.column2);
  }
  return text;
}

}  // namespace palvex::headless
