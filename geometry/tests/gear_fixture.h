#pragma once
#include <string>

#include "geometry/gear.h"

namespace palvex::testing {

// A gear as the sheet-based callers fill it, inputs in their order.
inline Gear MakeGear(double z, double mn, double an, double beta, const std::string& kind = ThicknessInputKind::kNormalShift,
                     double value = 0, double parameter = 0) {
  Gear g;
  g.SetTeethCount(z);
  g.SetNormalModule(mn);
  g.SetNormalPressureAngle(an);
  g.SetHelixAngle(beta);
  g.SetThicknessKind(kind);
  g.SetThicknessValue(value);
  g.SetMeasureParameter(parameter);
  return g;
}

}  // namespace palvex::testing
