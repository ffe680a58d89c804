/*
 * Keeps the set of formulas that are due and computes them so that what a formula reads is ready
 * before it. Reads made during a computation are recorded as precedents, and a later change
 * follows those records backwards to mark the readers due. When a formula reads a block with due
 * cells, the read throws Pending; the round sets the formula aside, computes the needed ones and
 * tries it again. Where a read cannot be abandoned like that, the needed formulas are computed in
 * place, nested on the stack.
 */
#include "headless/cells/recalculation.h"

#include <algorithm>
#include <type_traits>

#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

// Formulas computed at once inside library calls nest on the stack; deeper than this, the
// host runs out of stack space (error 28) rather than the process.
constexpr size_t kMaxNestedComputes = 64;
constexpr int kErrOutOfStack = 28;

// One counter serves all Recalculation objects. It counts rather than flags, so guards may nest;
// being a plain int, it expects a single thread.
int& UntakebackDepth() {
  static int depth = 0;
  return depth;
}

}  // namespace

Recalculation::UntakebackReads::UntakebackReads() { ++UntakebackDepth(); }
Recalculation::UntakebackReads::~UntakebackReads() { --UntakebackDepth(); }

// Keys sort by sheet, column, row, so a block is one run of rows per column and the gaps are
// jumped. For B2:C3, meeting row 7 of column 2 leads straight to column 3, row 2. `visit` must not
// alter `keys`, since the iterator is still in use.
template <class Set, class Visit>
void Recalculation::InBlock(const Set& keys, FormulaSheet* sheet, const CellRect& rect, Visit visit) {
  auto it = keys.lower_bound(Key{sheet, rect.column1, rect.row1});
  while (it != keys.end()) {
    const auto& [s, column, row] = [&]() -> const Key& {
      if constexpr (std::is_same_v<typename Set::value_type, Key>) return *it;
      else return it->first;
    }();
    if (s != sheet || column > rect.column2) return;
    if (row < rect.row1) {
      it = keys.lower_bound(Key{sheet, column, rect.row1});
    } else if (row > rect.row2) {
      it = keys.lower_bound(Key{sheet, column + 1, rect.row1});
    } else {
      visit(*it);
      ++it;
    }
  }
}

// Marks only the formula itself as due; marking the cell's readers is left to Changed.
void Recalculation::FormulaSet(FormulaSheet& sheet, int32_t row, int32_t column) {
  Key key{&sheet, column, row};
  DropPrecedents(key);
  formulas_[key];
  MarkDue(key);
}

// Drops what this formula read, but not the records of who reads the cell, so Changed still finds
// them. A leftover entry in order_ is harmless, as NextDue skips it.
void Recalculation::FormulaRemoved(FormulaSheet& sheet, int32_t row, int32_t column) {
  Key key{&sheet, column, row};
  DropPrecedents(key);
  formulas_.erase(key);
  due_.erase(key);
  reported_.erase(key);
}

// Kept twice: formulas_ lists what a reader read, so it can be undone, and the other two maps
// answer who reads a cell.
void Recalculation::AddPrecedent(const Key& reader, const Precedent& p) {
  formulas_[reader].push_back(p);
  if (p.rect.Rows() == 1 && p.rect.Columns() == 1)
    cellReaders_[Key{p.sheet, p.rect.column1, p.rect.row1}].insert(reader);
  else
    blockReaders_[reader].push_back(p);
}

void Recalculation::DropPrecedents(const Key& reader) {
  auto f = formulas_.find(reader);
  if (f == formulas_.end()) return;
  for (const Precedent& p : f->second) {
    if (p.rect.Rows() != 1 || p.rect.Columns() != 1) continue;
    auto readers = cellReaders_.find(Key{p.sheet, p.rect.column1, p.rect.row1});
    // A cell read twice is listed twice, and the first pass may have erased its entry already.
    if (readers == cellReaders_.end()) continue;
    readers->second.erase(reader);
    if (readers->second.empty()) cellReaders_.erase(readers);
  }
  blockReaders_.erase(reader);
  f->second.clear();
}

// May name a reader more than once; MarkDue filters the repeats.
std::vector<Recalculation::Key> Recalculation::ReadersOf(const Precedent& changed) const {
  std::vector<Key> readers;
  InBlock(cellReaders_, changed.sheet, changed.rect, [&](const auto& entry) {
    readers.insert(readers.end(), entry.second.begin(), entry.second.end());
  });
  for (const auto& [reader, blocks] : blockReaders_)
    if (std::any_of(blocks.begin(), blocks.end(), [&](const Precedent& p) {
          return p.sheet == changed.sheet && p.rect.Intersects(changed.rect);
        }))
      readers.push_back(reader);
  return readers;
}

void Recalculation::Changed(FormulaSheet& sheet, const CellRect& rect) {
  std::vector<Precedent> work{{&sheet, rect}};
  // Each formula enters the work list at most once, which bounds the walk.
  while (!work.empty()) {
    const Precedent changed = work.back();
    work.pop_back();
    for (const Key& key : ReadersOf(changed)) {
      // Stopping at formulas already due also ends the walk on circular ones.
      if (!MarkDue(key)) continue;
      auto [s, column, row] = key;
      work.push_back({s, CellRect{row, column, row, column}});
    }
  }
}

bool Recalculation::MarkDue(const Key& key) {
  if (!due_.insert(key).second) return false;
  order_.push_back(key);
  return true;
}

void Recalculation::MarkAllDue() {
  for (const auto& [key, precedents] : formulas_) MarkDue(key);
}

std::optional<Recalculation::Key> Recalculation::NextDue() {
  while (!order_.empty()) {
    const Key key = order_.front();
    order_.pop_front();
    if (due_.count(key)) return key;
  }
  // A key taken from the queue can still be due after a round that failed or ran out of attempts.
  if (!due_.empty()) return *due_.begin();
  return std::nullopt;
}

void Recalculation::ComputeOne(const Key& key) {
  // Precedents are gathered afresh by BeforeRead on each attempt. The due mark goes only after
  // success, so a formula set aside stays due.
  DropPrecedents(key);
  computing_.push_back(key);
  try {
    auto [sheet, column, row] = key;
    sheet->ComputeFormula(row, column);
  } catch (...) {
    computing_.pop_back();
    throw;
  }
  computing_.pop_back();
  due_.erase(key);
}

// circular_ lasts for the round and lets the cell be read as it stands; reported_ outlives it, so
// the same cell is not reported again.
void Recalculation::Circular(const Key& key) {
  circular_.insert(key);
  if (reported_.insert(key).second) foundNew_ = true;
}

void Recalculation::Run() {
  if (running_) return;
  running_ = true;
  foundNew_ = false;
  std::vector<Key> stack;
  try {
    // Each due formula is computed once, or twice when it was set aside; a formula that writes
    // cells can make others due again: bound the attempts.
    size_t budget = formulas_.size() * 8 + 64;
    while (!due_.empty() && budget-- > 0) {
      if (stack.empty()) stack.push_back(*NextDue());
      const Key key = stack.back();
      // A key can be stacked more than once or be computed in place meanwhile.
      if (!due_.count(key)) {
        stack.pop_back();
        waiting_.erase(key);
        continue;
      }
      try {
        ComputeOne(key);
        stack.pop_back();
        waiting_.erase(key);
      } catch (const Pending&) {
        waiting_.insert(key);
        for (const Key& k : needed_) {
          // If A1 and B1 read each other, A1 waits for B1, and B1 then needs the waiting A1. A1 is
          // marked circular, B1 is retried with A1's present value, and A1 follows.
          if (waiting_.count(k)) Circular(k);
          else stack.push_back(k);
        }
        needed_.clear();
      }
    }
  } catch (...) {
    running_ = false;
    waiting_.clear();
    circular_.clear();
    throw;
  }
  running_ = false;
  waiting_.clear();
  circular_.clear();
  if (due_.empty()) order_.clear();
  // Called after running_ is cleared, so the callback may start a new round.
  if (foundNew_ && reportCircular_) reportCircular_();
}

void Recalculation::BeforeRead(FormulaSheet& sheet, const CellRect& rect) {
  if (!running_) return;
  // Noted before Pending can be thrown, and credited to the innermost formula being computed.
  if (!computing_.empty()) AddPrecedent(computing_.back(), {&sheet, rect});
  // Collected first because ComputeOne changes due_, which InBlock is iterating.
  std::vector<Key> inside;
  InBlock(due_, &sheet, rect, [&](const Key& key) {
    if (circular_.count(key)) return;
    if (std::find(computing_.begin(), computing_.end(), key) != computing_.end()) {
      Circular(key);  // a formula that reads itself
      return;
    }
    inside.push_back(key);
  });
  if (inside.empty()) return;
  // Only the outermost formula may be abandoned; from a nested one, Pending would also unwind the
  // formula that called for it.
  if (computing_.size() == 1 && UntakebackDepth() == 0) {
    needed_ = std::move(inside);
    throw Pending{};
  }
  for (const Key& key : inside) {
    // Computing an earlier key may have computed this one too.
    if (!due_.count(key)) continue;
    if (computing_.size() >= kMaxNestedComputes) RaiseError(kErrOutOfStack, "Out of stack space");
    ComputeOne(key);
  }
}

}  // namespace palvex::headless
