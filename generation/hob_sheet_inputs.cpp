#include "generation/hob_sheet_inputs.h"

#include "geometry/gear.h"
#include "profiles/hob_profile.h"
#include "runtime/conversions.h"

namespace palvex::generation {
namespace {

double HobCell(host::Worksheet& hobSheet, const char* address) { return vb::CDbl(hobSheet.Range(address)->GetValue()); }

}  // namespace

std::shared_ptr<Gear> GearFromHobSheet(host::Worksheet& hobSheet, double normalProfileShift) {
  auto gear = std::make_shared<Gear>();
  gear->SetTeethCount(HobCell(hobSheet, "C5"));
  gear->SetNormalModule(HobCell(hobSheet, "C6"));
  gear->SetNormalPressureAngle(HobCell(hobSheet, "C7"));
  gear->SetHelixAngle(HobCell(hobSheet, "C8"));
  gear->SetThicknessKind(ThicknessInputKind::kNormalShift);
  gear->SetThicknessValue(normalProfileShift);
  return gear;
}

std::shared_ptr<HobProfile> HobFromHobSheet(host::Worksheet& hobSheet, const Gear& gear) {
  auto hob = std::make_shared<HobProfile>();
  hob->SetNormalModule(gear.NormalModule());
  hob->SetPressureAngle(gear.NormalPressureAngle());
  hob->SetAddendum(HobCell(hobSheet, "C19"));
  hob->SetToothThickness(HobCell(hobSheet, "C20"));
  hob->SetWholeDepth(HobCell(hobSheet, "C21"));
  hob->SetTipRadius(HobCell(hobSheet, "C22"));
  return hob;
}

}  // namespace palvex::generation
