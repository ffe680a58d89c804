/*
 * Fills the struct from the four gear cells in the order of its fields, with a fresh read of the
 * sheet on each call and nothing kept between calls.
 */
#include "layout/hob_sheet_gear.h"

#include "layout/cell_reads.h"
#include "layout/shared_cells.h"

namespace palvex::layout {

HobSheetGear ReadHobSheetGear(host::Worksheet& hobSheet) {
  namespace cells = HobGenerationCells;
  HobSheetGear gear{};
  gear.teethCount = NumberInCell(hobSheet, cells::kTeethCount);
  gear.normalModule = NumberInCell(hobSheet, cells::kNormalModule);
  gear.normalPressureAngle = NumberInCell(hobSheet, cells::kNormalPressureAngle);
  gear.helixAngle = NumberInCell(hobSheet, cells::kHelixAngle);
  return gear;
}

}  // namespace palvex::layout
