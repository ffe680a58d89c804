#pragma once
#include <cstdint>

namespace palvex::headless {

// A sheet as the recalculation knows it: the sheet its formulas are kept under, which computes
// the formula of one of its cells when the recalculation finds it due. The workbook's sheets are
// formula sheets; the recalculation reaches nothing else of them.
class FormulaSheet {
 public:
  virtual void ComputeFormula(int32_t row, int32_t column) = 0;

 protected:
  ~FormulaSheet() = default;
};

}  // namespace palvex::headless
