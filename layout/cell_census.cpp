#include "layout/cell_census.h"

#include "layout/shared_cells.h"
#include "runtime/conversions.h"

namespace palvex::layout {
namespace {

bool IsLocked(host::Range& range, bool locked) {
  const Value v = range.GetFormat("Locked");
  return v.IsBoolean() && v.AsBoolean() == locked;
}

// What the cell lacks for its role; empty when it has it.
std::string RoleFault(const CataloguedCell& cell, host::Range& range) {
  switch (cell.role) {
    case CellRole::kInput: return IsLocked(range, false) ? "" : "not an unlocked input cell";
    case CellRole::kFormula: return range.GetFormula().rfind('=', 0) == 0 ? "" : "no formula";
    case CellRole::kResult: return IsLocked(range, true) ? "" : "not a locked result cell";
  }
  return "no role";
}

}  // namespace

void AddMisplacedCells(SheetId id, host::Worksheet& sheet, std::vector<std::string>& missing) {
  for (const CataloguedCell& cell : kCataloguedCells) {
    if (cell.sheet != id) continue;
    const std::string what = std::string("cell ") + cell.name + " (" + cell.address + " of " + CodeName(id) + "): ";
    // A range is held by its first cell: the stamp of a notice footer, for one, unlocks its link.
    const host::RangePtr range = sheet.Range(cell.address)->Cells(1, 1);
    const std::string fault = RoleFault(cell, *range);
    if (!fault.empty()) missing.push_back(what + fault);
    if (!cell.label || range->Column() < 2) continue;
    const std::string label = vb::CStr(sheet.Cells(range->Row(), range->Column() - 1)->GetValue());
    if (label != cell.label) missing.push_back(what + "no label \"" + cell.label + "\" to its left");
  }
}

}  // namespace palvex::layout
