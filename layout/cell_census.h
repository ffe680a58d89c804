#pragma once
#include <string>
#include <vector>

#include "host/object_model.h"
#include "layout/sheets.h"

// Holds the catalogued cells of one sheet (kCataloguedCells) against the workbook: each in its
// role (an input unlocked, a formula computed by the template, a result locked) and, where the
// catalogue names one, with its label in the cell to its left. A cell that moved or a template
// that lost an input shows here before the first read of the wrong cell. Only what the library
// itself never changes is held, so that a workbook saved after any run still passes.
namespace palvex::layout {

// Appends one line per cell of this sheet that the workbook does not hold as catalogued.
void AddMisplacedCells(SheetId id, host::Worksheet& sheet, std::vector<std::string>& missing);

}  // namespace palvex::layout
