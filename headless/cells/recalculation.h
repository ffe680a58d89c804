#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "headless/cells/cell_address.h"
#include "headless/cells/formula_sheet.h"
#include "runtime/value.h"

// Which formula cells need computing and in which order. A formula's precedents are the
// blocks it read while it was last computed; a change of a block makes every formula that read
// it (and, in turn, their dependents) due. A formula that reads a due formula is set aside and
// computed again after it, from an explicit stack: a chain of any length costs no stack depth,
// each formula is computed at most twice per round, and a formula that waits, directly or
// through others, for itself is a circular reference.
namespace palvex::headless {

class Recalculation {
 public:
  // Thrown out of a read that needs a formula not computed yet; a sheet computing a formula lets
  // it pass. Deliberately no std::exception, so that no handler of runtime errors takes it.
  struct Pending {};

  // Reads made inside a call of the library cannot be taken back: while one of these lives,
  // a read computes what it needs at once, to a bounded depth.
  class UntakebackReads {
   public:
    UntakebackReads();
    ~UntakebackReads();
    UntakebackReads(const UntakebackReads&) = delete;
    UntakebackReads& operator=(const UntakebackReads&) = delete;
  };

  // Called when a round finds a circular reference among cells not reported before.
  void OnCircularReference(std::function<void()> report) { reportCircular_ = std::move(report); }

  void FormulaSet(FormulaSheet& sheet, int32_t row, int32_t column);
  void FormulaRemoved(FormulaSheet& sheet, int32_t row, int32_t column);
  void Changed(FormulaSheet& sheet, const CellRect& rect);
  void MarkAllDue();
  // Computes every due formula through its sheet; a call while computing returns at once (the
  // running round takes the new ones up).
  void Run();
  // Called before a block is read: makes sure the due formulas inside it are computed first and,
  // while a formula is being computed, notes the block as one of its precedents.
  void BeforeRead(FormulaSheet& sheet, const CellRect& rect);
  bool HasDue() const { return !due_.empty(); }
  size_t FormulaCount() const { return formulas_.size(); }

 private:
  using Key = std::tuple<FormulaSheet*, int32_t, int32_t>;  // sheet, column, row
  struct Precedent {
    FormulaSheet* sheet;
    CellRect rect;
  };
  void ComputeOne(const Key& key);
  bool MarkDue(const Key& key);
  // The next due formula in the order they became due: a change walks from what changed to
  // what reads it, so that order mostly computes precedents first and nothing is set aside.
  std::optional<Key> NextDue();
  void AddPrecedent(const Key& reader, const Precedent& p);
  void DropPrecedents(const Key& reader);
  // Calls `visit` with each key of `keys` that lies in the block.
  template <class Set, class Visit>
  static void InBlock(const Set& keys, FormulaSheet* sheet, const CellRect& rect, Visit visit);
  std::vector<Key> ReadersOf(const Precedent& changed) const;
  void Circular(const Key& key);

  std::map<Key, std::vector<Precedent>> formulas_;
  // Who reads what: single cells by the cell, blocks of more than one cell listed by reader.
  std::map<Key, std::set<Key>> cellReaders_;
  std::map<Key, std::vector<Precedent>> blockReaders_;
  std::set<Key> due_;
  std::deque<Key> order_;
  std::vector<Key> computing_;  // the formula being computed and any it computes at once
  std::vector<Key> needed_;     // what the set-aside formula waits for
  std::set<Key> waiting_;       // formulas set aside in this round
  std::set<Key> circular_;      // read as they stand for the rest of the round
  std::set<Key> reported_;
  bool foundNew_ = false;
  std::function<void()> reportCircular_;
  bool running_ = false;
};

}  // namespace palvex::headless
