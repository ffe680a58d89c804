#include "generation/roughing_pass_table.h"

#include "runtime/conversions.h"
#include "runtime/real.h"
#include "runtime/worksheet_functions.h"

namespace palvex::roughing {
namespace {

// The host's Count over one column of the table.
int32_t CountNumbers(const std::vector<Value>& cells) {
  return static_cast<int32_t>(vb::WorksheetFunction::Count({Value(ValueArray::FromList(cells))}));
}

double CellNumber(const std::vector<Value>& cells, size_t row) {
  return row < cells.size() ? vb::CDbl(cells[row]) : 0.0;
}

}  // namespace

PassTable PassTableFromOffsets(const std::vector<Value>& radial, const std::vector<Value>& lateral) {
  const int32_t radialCount = CountNumbers(radial);
  const int32_t lateralCount = CountNumbers(lateral);
  const int32_t last = radialCount >= lateralCount ? radialCount - 1 : lateralCount - 1;
  PassTable table(static_cast<size_t>(last + 1));
  for (size_t k = 0; k < table.size(); ++k) table[k] = {0.0, CellNumber(radial, k), CellNumber(lateral, k)};
  return table;
}

PassTable ToothBottomPassTable(double angleRange, double passCount, double widthPercent, double flatTipWidth) {
  const Real angleStep = 2 * Real(angleRange) / (Real(passCount) - 1);
  const Real spread = Real(flatTipWidth) * widthPercent / 100;
  const Real lateralStep = spread / (Real(passCount) - 1);
  const int32_t last = CLng(Real(passCount) - 1);
  PassTable table(static_cast<size_t>(last + 1));
  for (int32_t k = 0; k <= last; ++k)
    table[static_cast<size_t>(k)] = {(-angleRange + angleStep * k).Value(), 0.0, (-spread / 2 + lateralStep * k).Value()};
  return table;
}

}  // namespace palvex::roughing
