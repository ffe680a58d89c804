#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "headless/cell_address.h"
#include "runtime/value.h"

// Which formula cells need computing and in which order. A formula's precedents are the
// blocks it read while it was last computed; a change of a block makes every formula that read
// it (and, in turn, their dependents) due. Reading a due formula cell during a computation
// computes it first, so each formula is computed once per round, after what it reads.
namespace palvex::headless {

class HeadlessWorksheet;

class Recalculation {
 public:
  using Compute = std::function<void(HeadlessWorksheet& sheet, int32_t row, int32_t column)>;

  void FormulaSet(HeadlessWorksheet& sheet, int32_t row, int32_t column);
  void FormulaRemoved(HeadlessWorksheet& sheet, int32_t row, int32_t column);
  void Changed(HeadlessWorksheet& sheet, const CellRect& rect);
  void MarkAllDue();
  // Computes every due formula; a call while computing returns at once (the running round
  // takes the new ones up).
  void Run(const Compute& compute);
  // Called before a block is read: computes due formulas inside it and, while a formula is being
  // computed, notes the block as one of its precedents.
  void BeforeRead(HeadlessWorksheet& sheet, const CellRect& rect);
  bool HasDue() const { return !due_.empty(); }
  size_t FormulaCount() const { return formulas_.size(); }

 private:
  using Key = std::tuple<HeadlessWorksheet*, int32_t, int32_t>;  // sheet, column, row
  struct Precedent {
    HeadlessWorksheet* sheet;
    CellRect rect;
  };
  void ComputeOne(const Key& key);

  std::map<Key, std::vector<Precedent>> formulas_;
  std::set<Key> due_;
  std::vector<Key> computing_;
  const Compute* compute_ = nullptr;
};

}  // namespace palvex::headless
