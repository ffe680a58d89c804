#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "headless/cell_address.h"
#include "runtime/value.h"

// The cells of one sheet, stored sparsely column by column: only filled cells take room, so
// clearing a million rows costs what was filled there.
namespace palvex::headless {

struct Cell {
  Value value;
  std::string formula;  // "" when the cell holds a constant
};

class CellStore {
 public:
  using Column = std::map<int32_t, Cell>;

  const Cell* Find(int32_t row, int32_t column) const;
  Cell& At(int32_t row, int32_t column);
  // Erases the cells of a block; calls `erased` with each filled cell before it goes.
  void Erase(const CellRect& rect, const std::function<void(int32_t row, int32_t column, const Cell&)>& erased = {});
  // Visits the filled cells of a block, column by column, rows ascending.
  void ForEach(const CellRect& rect, const std::function<void(int32_t row, int32_t column, const Cell&)>& visit) const;
  const std::map<int32_t, Column>& Columns() const { return columns_; }
  // The rightmost column holding a cell, 0 on an empty sheet.
  int32_t LastFilledColumn() const { return columns_.empty() ? 0 : columns_.rbegin()->first; }
  size_t FilledCount() const;

 private:
  // Writes come in runs down one column: the last column touched is kept at hand. A copy of the
  // store starts without it, since it points into this store's own columns.
  struct LastColumn {
    int32_t column = 0;
    Column* cells = nullptr;
    LastColumn() = default;
    LastColumn(const LastColumn&) {}
    LastColumn& operator=(const LastColumn&) {
      cells = nullptr;
      return *this;
    }
  };
  std::map<int32_t, Column> columns_;
  LastColumn last_;
};

}  // namespace palvex::headless
