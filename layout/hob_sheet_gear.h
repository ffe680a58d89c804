#pragma once
#include "host/object_model.h"

// The gear of "ホブ創成図" as every calculation takes it: teeth, normal module, normal pressure
// angle and helix angle (degrees), read in this order. Its thickness and diameters are read by
// each caller in the kind it needs (layout/hob_generation_cells.def).
namespace palvex::layout {

struct HobSheetGear {
  double teethCount;
  double normalModule;
  double normalPressureAngle;
  double helixAngle;
};

HobSheetGear ReadHobSheetGear(host::Worksheet& hobSheet);

}  // namespace palvex::layout
