#pragma once
#include <cstdint>

#include "headless/cells/cell_address.h"
#include "headless/cells/recalculation.h"

namespace palvex::headless {

class HeadlessWorksheet;

// What the workbook and its sheets call in the application that holds them: its recalculation,
// the events a change or an activation fires, and the computing of one formula. The application
// implements it; the workbook knows no more of it.
class WorkbookEvents {
 public:
  virtual Recalculation& Recalc() = 0;
  virtual void ContentChanged(HeadlessWorksheet& sheet, const CellRect& rect) = 0;
  virtual void FireActivate(HeadlessWorksheet& sheet) = 0;
  virtual void ComputeFormula(HeadlessWorksheet& sheet, int32_t row, int32_t column) = 0;

 protected:
  ~WorkbookEvents() = default;
};

}  // namespace palvex::headless
