#pragma once
#include "host/object_model.h"
#include "layout/shared_cells.h"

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

// The hob's basic rack on the sheet, in the order of the hob profile's inputs: module, pressure
// angle, then the eleven rack values.
namespace HobCells = HobGenerationCells;
inline constexpr const char* kHobSheetRackCells[] = {
    HobCells::kNormalModule,        HobCells::kNormalPressureAngle,   HobCells::kHobAddendum,
    HobCells::kHobToothThickness,   HobCells::kHobWholeDepth,         HobCells::kHobTipRadius,
    HobCells::kHobTipChamfer,       HobCells::kHobChamferDepth,       HobCells::kHobChamferAngle,
    HobCells::kHobProtuberance,     HobCells::kHobProtuberanceAmount, HobCells::kHobProtuberanceAngle,
    HobCells::kHobProtuberanceDepth};

}  // namespace palvex::layout
