#include "headless/cell_store.h"

namespace palvex::headless {

const Cell* CellStore::Find(int32_t row, int32_t column) const {
  auto c = columns_.find(column);
  if (c == columns_.end()) return nullptr;
  auto r = c->second.find(row);
  return r == c->second.end() ? nullptr : &r->second;
}

Cell& CellStore::At(int32_t row, int32_t column) {
  if (!last_.cells || last_.column != column) {
    last_.column = column;
    last_.cells = &columns_[column];
  }
  Column& cells = *last_.cells;
  if (cells.empty() || cells.rbegin()->first < row) return cells.emplace_hint(cells.end(), row, Cell{})->second;
  return cells[row];
}

void CellStore::Erase(const CellRect& rect, const std::function<void(int32_t, int32_t, const Cell&)>& erased) {
  last_.cells = nullptr;  // the column it points to may go
  for (auto c = columns_.lower_bound(rect.column1); c != columns_.end() && c->first <= rect.column2;) {
    auto& cells = c->second;
    auto first = cells.lower_bound(rect.row1);
    auto last = cells.upper_bound(rect.row2);
    if (erased)
      for (auto it = first; it != last; ++it) erased(it->first, c->first, it->second);
    cells.erase(first, last);
    c = cells.empty() ? columns_.erase(c) : std::next(c);
  }
}

void CellStore::ForEach(const CellRect& rect, const std::function<void(int32_t, int32_t, const Cell&)>& visit) const {
  for (auto c = columns_.lower_bound(rect.column1); c != columns_.end() && c->first <= rect.column2; ++c) {
    const auto& cells = c->second;
    for (auto it = cells.lower_bound(rect.row1); it != cells.end() && it->first <= rect.row2; ++it)
      visit(it->first, c->first, it->second);
  }
}

size_t CellStore::FilledCount() const {
  size_t n = 0;
  for (const auto& [column, cells] : columns_) n += cells.size();
  return n;
}

}  // namespace palvex::headless
