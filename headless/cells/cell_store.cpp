/*
 * Keeps a sheet's cells in a map of columns, each a map of pages whose 64-bit mask tells which
 * slots hold a constructed cell. A write goes through At, which creates the column, page and cell
 * as needed and remembers the column and page for the next write; reads use those remembered
 * pointers but create nothing. Erasing destroys cells, then drops emptied pages and columns, so a
 * remembered pointer has to be cleared before its target goes. Scans intersect the mask with the
 * wanted rows and walk the set bits, so unfilled slots are not read.
 */
#include "headless/cells/cell_store.h"

#include <bit>

namespace palvex::headless {

CellColumn::Page::Page(const Page& other) {
  try {
    for (uint64_t bits = other.filled_; bits; bits &= bits - 1) {
      const int slot = std::countr_zero(bits);
      Fill(slot) = other.At(slot);
    }
  } catch (...) {
    // The destructor does not run for a constructor that throws, so the cells copied so far are
    // destroyed here.
    DestroyAll();
    throw;
  }
}

CellColumn::Page::~Page() { DestroyAll(); }

void CellColumn::Page::DestroyAll() {
  // Clearing the lowest set bit each round visits the filled slots alone; the other slots hold no
  // object to destroy.
  for (uint64_t bits = filled_; bits; bits &= bits - 1) At(std::countr_zero(bits)).~Cell();
  filled_ = 0;
}

Cell& CellColumn::Page::Fill(int slot) {
  Cell* cell = new (storage_ + Offset(slot)) Cell{};
  // Set only after the cell is built: if its constructor throws, the slot still counts as empty
  // and DestroyAll passes it by.
  filled_ |= uint64_t{1} << slot;
  return *cell;
}

void CellColumn::Page::Empty(int slot) {
  At(slot).~Cell();
  filled_ &= ~(uint64_t{1} << slot);
}

// The remembered page stays null in the copy, since the other column's pointer leads into its own
// pages.
CellColumn::CellColumn(const CellColumn& other) : size_(other.size_) {
  for (const auto& [index, page] : other.pages_) pages_.emplace(index, std::make_unique<Page>(*page));
}

CellColumn& CellColumn::operator=(const CellColumn& other) {
  // The copy is finished before anything here changes, so a throw while copying leaves this column
  // as it was.
  if (this != &other) *this = CellColumn(other);
  return *this;
}

// Pages are owned through pointers and stay put when the map moves, so last_ remains valid here.
// The source must forget it, or its next write could land in a page this column now owns.
CellColumn::CellColumn(CellColumn&& other) noexcept
    : pages_(std::move(other.pages_)), size_(other.size_), lastPage_(other.lastPage_), last_(other.last_) {
  other.pages_.clear();
  other.size_ = 0;
  other.last_ = nullptr;
}

CellColumn& CellColumn::operator=(CellColumn&& other) noexcept {
  if (this != &other) {
    pages_ = std::move(other.pages_);
    size_ = other.size_;
    lastPage_ = other.lastPage_;
    last_ = other.last_;
    other.pages_.clear();
    other.size_ = 0;
    other.last_ = nullptr;
  }
  return *this;
}

// For page 1 and rows 70..75, base is 64, low 6 and high 11, which gives 0xFC0, bits 6 to 11. A
// page wholly outside the range ends with low above high and gives 0.
uint64_t CellColumn::RowsMask(int32_t page, int32_t first, int32_t last) {
  const int32_t base = page << kPageBits;
  const int low = first <= base ? 0 : first - base;
  const int high = last >= base + kPageRows - 1 ? kPageRows - 1 : last - base;
  if (low > high) return 0;
  // Shifting a 64-bit value by 64 is undefined, so a range reaching the last slot takes the full
  // mask directly.
  const uint64_t upTo = high == kPageRows - 1 ? ~uint64_t{0} : (uint64_t{1} << (high + 1)) - 1;
  return upTo & (~uint64_t{0} << low);
}

CellColumn::Page* CellColumn::PageAt(int32_t page) {
  if (last_ && lastPage_ == page) return last_;
  auto it = pages_.find(page);
  if (it == pages_.end()) return nullptr;
  lastPage_ = page;
  last_ = it->second.get();
  return last_;
}

const Cell* CellColumn::Find(int32_t row) const {
  const Page* page = nullptr;
  // Being const, this can use the remembered page but not replace it, so PageAt is not called.
  if (last_ && lastPage_ == PageOf(row)) {
    page = last_;
  } else {
    auto it = pages_.find(PageOf(row));
    if (it == pages_.end()) return nullptr;
    page = it->second.get();
  }
  const int slot = SlotOf(row);
  return page->Filled(slot) ? &page->At(slot) : nullptr;
}

Cell& CellColumn::At(int32_t row) {
  const int32_t index = PageOf(row);
  Page* page = PageAt(index);
  if (!page) {
    // Filling downwards adds pages in ascending order; the end is then the exact hint and spares a
    // tree search.
    auto hint = pages_.empty() || pages_.rbegin()->first < index ? pages_.end() : pages_.lower_bound(index);
    page = pages_.emplace_hint(hint, index, std::make_unique_for_overwrite<Page>())->second.get();
    lastPage_ = index;
    last_ = page;
  }
  const int slot = SlotOf(row);
  if (page->Filled(slot)) return page->At(slot);
  ++size_;
  return page->Fill(slot);
}

void CellColumn::Erase(int32_t first, int32_t last, const std::function<void(int32_t, const Cell&)>& erased) {
  if (first > last) return;
  for (auto it = pages_.lower_bound(PageOf(first)); it != pages_.end() && it->first <= PageOf(last);) {
    Page& page = *it->second;
    const int32_t base = it->first << kPageBits;
    // The loop walks a copy of the mask, so Empty can clear bits in the page meanwhile.
    for (uint64_t bits = page.FilledBits() & RowsMask(it->first, first, last); bits; bits &= bits - 1) {
      const int slot = std::countr_zero(bits);
      if (erased) erased(base + slot, page.At(slot));
      page.Empty(slot);
      --size_;
    }
    if (page.FilledBits()) {
      ++it;
      continue;
    }
    // The next line frees the page, and PageAt and Find would otherwise follow a dangling pointer.
    if (last_ == &page) last_ = nullptr;
    it = pages_.erase(it);
  }
}

void CellColumn::ForEach(int32_t first, int32_t last, const std::function<void(int32_t, const Cell&)>& visit) const {
  if (first > last) return;
  for (auto it = pages_.lower_bound(PageOf(first)); it != pages_.end() && it->first <= PageOf(last); ++it) {
    const Page& page = *it->second;
    const int32_t base = it->first << kPageBits;
    for (uint64_t bits = page.FilledBits() & RowsMask(it->first, first, last); bits; bits &= bits - 1) {
      const int slot = std::countr_zero(bits);
      visit(base + slot, page.At(slot));
    }
  }
}

std::optional<int32_t> CellColumn::NextFilledAfter(int32_t row) const {
  for (auto it = pages_.lower_bound(PageOf(row)); it != pages_.end(); ++it) {
    uint64_t bits = it->second->FilledBits();
    if (it->first == PageOf(row)) {
      const int slot = SlotOf(row);
      // Keeps the slots strictly after the row: row 70 is slot 6, so bits 7 and up remain. Slot 63
      // has none after it and would need a shift by 64.
      bits = slot == kPageRows - 1 ? 0 : bits & (~uint64_t{0} << (slot + 1));
    }
    if (bits) return (it->first << kPageBits) + std::countr_zero(bits);
  }
  return std::nullopt;
}

std::optional<int32_t> CellColumn::LastFilledBefore(int32_t row) const {
  for (auto it = pages_.upper_bound(PageOf(row)); it != pages_.begin();) {
    --it;
    uint64_t bits = it->second->FilledBits();
    if (it->first == PageOf(row)) bits &= (uint64_t{1} << SlotOf(row)) - 1;
    // The highest set bit is the nearest row. With rows 64 and 66 filled and row 70 asked, bits 0
    // and 2 remain, 61 zeros lead, and 64 + (63 - 61) gives 66.
    if (bits) return (it->first << kPageBits) + (kPageRows - 1 - std::countl_zero(bits));
  }
  return std::nullopt;
}

const Cell* CellStore::Find(int32_t row, int32_t column) const {
  if (last_.cells && last_.column == column) return last_.cells->Find(row);
  auto c = columns_.find(column);
  return c == columns_.end() ? nullptr : c->second.Find(row);
}

Cell& CellStore::At(int32_t row, int32_t column) {
  if (!last_.cells || last_.column != column) {
    last_.column = column;
    // Map nodes stay in place as other columns are added, so the pointer holds until this column
    // is erased.
    last_.cells = &columns_[column];
  }
  return last_.cells->At(row);
}

void CellStore::Erase(const CellRect& rect, const std::function<void(int32_t, int32_t, const Cell&)>& erased) {
  last_.cells = nullptr;  // the column it points to may go
  for (auto c = columns_.lower_bound(rect.column1); c != columns_.end() && c->first <= rect.column2;) {
    const int32_t column = c->first;
    std::function<void(int32_t, const Cell&)> each;
    // Left empty when the caller passed no callback, so that the column skips the call for each
    // cell.
    if (erased) each = [&](int32_t row, const Cell& cell) { erased(row, column, cell); };
    c->second.Erase(rect.row1, rect.row2, each);
    // LastFilledColumn takes the last key for a filled column, so an emptied one must leave the
    // map.
    c = c->second.Empty() ? columns_.erase(c) : std::next(c);
  }
}

void CellStore::ForEach(const CellRect& rect, const std::function<void(int32_t, int32_t, const Cell&)>& visit) const {
  for (auto c = columns_.lower_bound(rect.column1); c != columns_.end() && c->first <= rect.column2; ++c) {
    const int32_t column = c->first;
    c->second.ForEach(rect.row1, rect.row2, [&](int32_t row, const Cell& cell) { visit(row, column, cell); });
  }
}

std::optional<int32_t> CellStore::NextFilledColumn(int32_t row, int32_t column) const {
  for (auto it = columns_.upper_bound(column); it != columns_.end(); ++it)
    if (it->second.Find(row)) return it->first;
  return std::nullopt;
}

std::optional<int32_t> CellStore::PreviousFilledColumn(int32_t row, int32_t column) const {
  // Starts at the first column not left of the given one; stepping back before each probe keeps
  // the search strictly to the left.
  for (auto it = columns_.lower_bound(column); it != columns_.begin();) {
    --it;
    if (it->second.Find(row)) return it->first;
  }
  return std::nullopt;
}

std::optional<int32_t> CellStore::NextFilledRow(int32_t row, int32_t column) const {
  auto c = columns_.find(column);
  return c == columns_.end() ? std::nullopt : c->second.NextFilledAfter(row);
}

std::optional<int32_t> CellStore::PreviousFilledRow(int32_t row, int32_t column) const {
  auto c = columns_.find(column);
  return c == columns_.end() ? std::nullopt : c->second.LastFilledBefore(row);
}

size_t CellStore::FilledCount() const {
  size_t n = 0;
  for (const auto& [column, cells] : columns_) n += cells.Size();
  return n;
}

}  // namespace palvex::headless
