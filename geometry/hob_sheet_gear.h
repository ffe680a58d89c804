#pragma once
#include "geometry/gear.h"
#include "layout/hob_sheet_gear.h"

namespace palvex {

// The teeth, module, pressure angle and helix angle of "ホブ創成図" onto a gear; the caller gives
// it its thickness.
inline void SetHobSheetGear(Gear& gear, const layout::HobSheetGear& basics) {
  gear.SetTeethCount(basics.teethCount);
  gear.SetNormalModule(basics.normalModule);
  gear.SetNormalPressureAngle(basics.normalPressureAngle);
  gear.SetHelixAngle(basics.helixAngle);
}

}  // namespace palvex
