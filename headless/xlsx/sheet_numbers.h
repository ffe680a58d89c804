#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "headless/cells/cell_address.h"
#include "headless/cells/cell_store.h"

// Plain numbers (no format, no formula) are put into a worksheet part after the writing library
// wrote it: the library prints 16 significant digits, which does not give every double back, and
// spends most of a save on the result tables. Here each number is written as the shortest text
// that reads back to the same bits.
namespace palvex::headless {

struct NumberCell {
  int32_t row, column;  // 1-based
  double value;
};

// Numbers handed out one at a time in the order of rows, then columns.
class NumberCursor {
 public:
  virtual ~NumberCursor() = default;
  virtual bool More() const = 0;
  virtual const NumberCell& Current() const = 0;
  virtual void Advance() = 0;
  // The block all of them lie in; nullopt when there are none.
  virtual std::optional<CellRect> Bounds() const = 0;
};

// Rows first..last of a column that hold plain numbers, as a save finds them going down the
// columns. A full result sheet has tens of millions of them: they are noted as runs, and each
// number is read from the sheet's cells only when its turn comes.
struct NumberRun {
  int32_t column, firstRow, lastRow;
};
// Appends a cell to the runs, lengthening the last run where the cell continues it.
void NoteNumberCell(std::vector<NumberRun>& runs, int32_t row, int32_t column);

class NumberRuns : public NumberCursor {
 public:
  // `cells` must hold a number at every row of every run while this reads them.
  NumberRuns(const CellStore& cells, std::vector<NumberRun> runs);
  bool More() const override { return !active_.empty(); }
  const NumberCell& Current() const override { return current_; }
  void Advance() override;
  std::optional<CellRect> Bounds() const override;

 private:
  // A run that covers the row at hand, with the numbers of its next rows read ahead.
  struct Active {
    NumberRun run;
    int32_t readFrom = 0;
    std::vector<double> read;
  };
  void EnterRow();
  void Take();
  const CellStore& cells_;
  std::vector<NumberRun> runs_;  // by first row, then column
  size_t nextRun_ = 0;
  std::vector<Active> active_;  // by column
  size_t at_ = 0;
  int32_t row_ = 0;
  NumberCell current_{};
};

// Merges the cells of `cells` into the <sheetData> of the worksheet part `xml` and widens its
// <dimension>; a cell the part already holds is replaced, as a later write would. `retold`
// (sorted by row, then column) are cells the part holds with a number of the library's printing
// (a formatted number, a formula's cached result): only that number is written again, exactly.
// The merged part is handed on through `write` a piece at a time, as it may run to hundreds of
// megabytes. False when the part is not laid out as expected (some pieces may have been handed
// on already then).
using NumberTextSink = std::function<void(std::string_view piece)>;
bool MergeNumberCells(const std::string& xml, NumberCursor& cells, const std::vector<NumberCell>& retold,
                      const NumberTextSink& write);

}  // namespace palvex::headless
