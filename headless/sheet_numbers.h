#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Plain numbers (no format, no formula) are put into a worksheet part after the writing library
// wrote it: the library prints 16 significant digits, which does not give every double back, and
// spends most of a save on the result tables. Here each number is written as the shortest text
// that reads back to the same bits.
namespace palvex::headless {

struct NumberCell {
  int32_t row, column;  // 1-based
  double value;
};

// Merges `cells` (sorted by row, then column) into the <sheetData> of the worksheet part `xml`
// and widens its <dimension>; a cell the part already holds is replaced, as a later write would.
// `retold` (sorted the same way) are cells the part holds with a number of the library's printing
// (a formatted number, a formula's cached result): only that number is written again, exactly.
// False when the part is not laid out as expected (nothing is changed then).
bool MergeNumberCells(std::string& xml, const std::vector<NumberCell>& cells,
                      const std::vector<NumberCell>& retold = {});

// The same merge handed on through `write` a piece at a time, for a part too large to be held
// twice; on false some pieces may have been handed on already.
using NumberTextSink = std::function<void(std::string_view piece)>;
bool MergeNumberCells(const std::string& xml, const std::vector<NumberCell>& cells,
                      const std::vector<NumberCell>& retold, const NumberTextSink& write);

}  // namespace palvex::headless
