#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "headless/cells/cell_address.h"
#include "headless/cells/stored_cell.h"
#include "runtime/value.h"

// The cells of one sheet, stored sparsely column by column: only filled cells take room, so
// clearing a million rows costs what was filled there.
namespace palvex::headless {

// One column's cells in pages of 64 rows. Result tables fill long runs of rows, so a page holds
// many cells for one allocation; a page goes with its last cell. A cell's address stays put while
// its page lives, as the callers keep references across writes to other cells.
class CellColumn {
 public:
  CellColumn() = default;
  CellColumn(const CellColumn& other);
  CellColumn& operator=(const CellColumn& other);
  CellColumn(CellColumn&& other) noexcept;
  CellColumn& operator=(CellColumn&& other) noexcept;

  const Cell* Find(int32_t row) const;
  // The cell at a row, a new empty one if the row held none.
  Cell& At(int32_t row);
  // Erases the rows first..last; calls `erased` with each filled cell before it goes.
  void Erase(int32_t first, int32_t last, const std::function<void(int32_t row, const Cell&)>& erased);
  // Visits the filled rows first..last, ascending.
  void ForEach(int32_t first, int32_t last, const std::function<void(int32_t row, const Cell&)>& visit) const;
  // The nearest filled row below / above a row.
  std::optional<int32_t> NextFilledAfter(int32_t row) const;
  std::optional<int32_t> LastFilledBefore(int32_t row) const;
  bool Empty() const { return pages_.empty(); }
  size_t Size() const { return size_; }

 private:
  static constexpr int kPageBits = 6;
  static constexpr int32_t kPageRows = 1 << kPageBits;
  // A page builds a cell only when its row is filled: most rows of a fresh page are never
  // written, and building 64 cells to fill one would cost more than the write itself.
  class Page {
   public:
    Page() {}
    Page(const Page& other);
    Page& operator=(const Page&) = delete;
    ~Page();
    bool Filled(int slot) const { return (filled_ >> slot) & 1u; }
    uint64_t FilledBits() const { return filled_; }
    Cell& At(int slot) { return *std::launder(reinterpret_cast<Cell*>(storage_ + Offset(slot))); }
    const Cell& At(int slot) const { return *std::launder(reinterpret_cast<const Cell*>(storage_ + Offset(slot))); }
    Cell& Fill(int slot);  // the slot must be empty
    void Empty(int slot);  // the slot must be filled

   private:
    static size_t Offset(int slot) { return static_cast<size_t>(slot) * sizeof(Cell); }
    void DestroyAll();
    uint64_t filled_ = 0;  // bit i: row (page << kPageBits) + i holds a cell
    alignas(Cell) std::byte storage_[kPageRows * sizeof(Cell)];
  };
  using Pages = std::map<int32_t, std::unique_ptr<Page>>;
  static int32_t PageOf(int32_t row) { return row >> kPageBits; }
  static int SlotOf(int32_t row) { return row & (kPageRows - 1); }
  Page* PageAt(int32_t page);
  // The slots of a page whose rows lie within first..last.
  static uint64_t RowsMask(int32_t page, int32_t first, int32_t last);

  Pages pages_;
  size_t size_ = 0;
  // Writes come in runs down the column: the page touched last is kept at hand.
  int32_t lastPage_ = -1;
  Page* last_ = nullptr;
};

class CellStore {
 public:
  const Cell* Find(int32_t row, int32_t column) const;
  Cell& At(int32_t row, int32_t column);
  // Erases the cells of a block; calls `erased` with each filled cell before it goes.
  void Erase(const CellRect& rect, const std::function<void(int32_t row, int32_t column, const Cell&)>& erased = {});
  // Visits the filled cells of a block, column by column, rows ascending.
  void ForEach(const CellRect& rect, const std::function<void(int32_t row, int32_t column, const Cell&)>& visit) const;
  // The nearest filled cell of a row right / left of a column, of a column below / above a row.
  std::optional<int32_t> NextFilledColumn(int32_t row, int32_t column) const;
  std::optional<int32_t> PreviousFilledColumn(int32_t row, int32_t column) const;
  std::optional<int32_t> NextFilledRow(int32_t row, int32_t column) const;
  std::optional<int32_t> PreviousFilledRow(int32_t row, int32_t column) const;
  // The rightmost column holding a cell, 0 on an empty sheet.
  int32_t LastFilledColumn() const { return columns_.empty() ? 0 : columns_.rbegin()->first; }
  size_t FilledCount() const;

 private:
  // Writes come in runs down one column: the last column touched is kept at hand. A copy of the
  // store starts without it, since it points into this store's own columns.
  struct LastColumn {
    int32_t column = 0;
    CellColumn* cells = nullptr;
    LastColumn() = default;
    LastColumn(const LastColumn&) {}
    LastColumn& operator=(const LastColumn&) {
      cells = nullptr;
      return *this;
    }
  };
  std::map<int32_t, CellColumn> columns_;
  LastColumn last_;
};

}  // namespace palvex::headless
