/*
 * Tracks which formulas are due and learns what each one reads while it is computed. Run hands due
 * formulas to the compute callback; the reads made there arrive in BeforeRead, which records them
 * for the innermost formula in computing_ and first computes due formulas inside the block.
 * Changed later follows these records to find the dependents.
 */
#include "headless/recalculation.h"

#include <algorithm>

namespace palvex::headless {

void Recalculation::FormulaSet(HeadlessWorksheet& sheet, int32_t row, int32_t column) {
  Key key{&sheet, column, row};
  // What the old formula read no longer applies; the next computation records the blocks anew.
  formulas_[key].clear();
  due_.insert(key);
}

void Recalculation::FormulaRemoved(HeadlessWorksheet& sheet, int32_t row, int32_t column) {
  Key key{&sheet, column, row};
  formulas_.erase(key);
  due_.erase(key);
}

void Recalculation::Changed(HeadlessWorksheet& sheet, const CellRect& rect) {
  std::vector<Precedent> work{{&sheet, rect}};
  // Each formula enters the work list at most once, which bounds the walk.
  while (!work.empty()) {
    Precedent changed = work.back();
    work.pop_back();
    for (auto& [key, precedents] : formulas_) {
      if (due_.count(key)) continue;
      bool reads = std::any_of(precedents.begin(), precedents.end(), [&](const Precedent& p) {
        return p.sheet == changed.sheet && p.rect.Intersects(changed.rect);
      });
      if (!reads) continue;
      due_.insert(key);
      auto [s, column, row] = key;
      // The formula's own cell now counts as changed: if B1 reads A1 and C1 reads B1, a change of
      // A1 makes B1 due, then C1.
      work.push_back({s, CellRect{row, column, row, column}});
    }
  }
}

void Recalculation::MarkAllDue() {
  for (const auto& [key, precedents] : formulas_) due_.insert(key);
}

void Recalculation::ComputeOne(const Key& key) {
  due_.erase(key);
  formulas_[key].clear();
  computing_.push_back(key);
  try {
    auto [sheet, column, row] = key;
    (*compute_)(*sheet, row, column);
  } catch (...) {
    // Without this, later reads would be recorded for the failed formula.
    computing_.pop_back();
    throw;
  }
  computing_.pop_back();
}

// The budget counts the calls made from this loop, not the nested ones of BeforeRead: 10 formulas
// allow 144. What is still due when it runs out stays due for a later run.
void Recalculation::Run(const Compute& compute) {
  if (compute_) return;
  compute_ = &compute;
  try {
    // Every round computes at least one formula and nothing is due twice without a new change,
    // but a formula that writes cells can make others due again: bound the rounds.
    size_t budget = formulas_.size() * 8 + 64;
    while (!due_.empty() && budget-- > 0) ComputeOne(*due_.begin());
  } catch (...) {
    compute_ = nullptr;
    throw;
  }
  compute_ = nullptr;
}

void Recalculation::BeforeRead(HeadlessWorksheet& sheet, const CellRect& rect) {
  if (!compute_) return;
  if (!computing_.empty()) formulas_[computing_.back()].push_back({&sheet, rect});
  // Collected first, because computing a formula changes due_ during the walk.
  std::vector<Key> inside;
  for (const Key& key : due_) {
    auto [s, column, row] = key;
    if (s == &sheet && rect.Contains(row, column) &&
        std::find(computing_.begin(), computing_.end(), key) == computing_.end())
      inside.push_back(key);
  }
  // Computing one formula may already have computed a later one of the list, so each is checked
  // again.
  for (const Key& key : inside)
    if (due_.count(key)) ComputeOne(key);
}

}  // namespace palvex::headless
