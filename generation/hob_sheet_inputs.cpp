/*
 * Builds a run's gear and hob from the hob generation sheet; the gear has to come first because
 * the hob takes its module and pressure angle from it.
 */
#include "generation/hob_sheet_inputs.h"

#include "geometry/gear.h"
#include "geometry/hob_sheet_gear.h"
#include "layout/cell_reads.h"
#include "layout/shared_cells.h"
#include "profiles/hob_profile.h"

namespace palvex::generation {

using layout::NumberInCell;
namespace cells = layout::HobGenerationCells;

std::shared_ptr<Gear> GearFromHobSheet(host::Worksheet& hobSheet, double normalProfileShift) {
  auto gear = std::make_shared<Gear>();
  SetHobSheetGear(*gear, layout::ReadHobSheetGear(hobSheet));
  // Set after SetHobSheetGear, so the caller's shift is the thickness that stands.
  gear->SetThicknessKind(ThicknessInputKind::kNormalShift);
  gear->SetThicknessValue(normalProfileShift);
  return gear;
}

std::shared_ptr<HobProfile> HobFromHobSheet(host::Worksheet& hobSheet, const Gear& gear) {
  auto hob = std::make_shared<HobProfile>();
  // Read from the gear once: changing the gear's module or pressure angle later does not alter
  // this hob.
  hob->SetNormalModule(gear.NormalModule());
  hob->SetPressureAngle(gear.NormalPressureAngle());
  hob->SetAddendum(NumberInCell(hobSheet, cells::kHobAddendum));
  hob->SetToothThickness(NumberInCell(hobSheet, cells::kHobToothThickness));
  hob->SetWholeDepth(NumberInCell(hobSheet, cells::kHobWholeDepth));
  hob->SetTipRadius(NumberInCell(hobSheet, cells::kHobTipRadius));
  return hob;
}

}  // namespace palvex::generation
