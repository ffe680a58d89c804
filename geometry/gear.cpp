// The gear's basic derived quantities and its own involute functions.
#include "geometry/gear.h"

#include "geometry/formula_detail.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex {
using namespace vb;

double Gear::NormalPressureAngleRad() const { return Div(Mul(NormalPressureAngle(), Constants().pi), 180); }
double Gear::HelixAngleRad() const { return Div(Mul(HelixAngle(), Constants().pi), 180); }

double Gear::TransversePressureAngle() const {
  return Atn(Div(Tan(NormalPressureAngleRad()), Cos(HelixAngleRad())));
}

double Gear::TransversePressureAngleDeg() const {
  return Div(Mul(TransversePressureAngle(), 180), Constants().pi);
}

double Gear::TransverseModule() const { return Div(NormalModule(), Cos(HelixAngleRad())); }
double Gear::PitchDiameter() const { return Mul(TeethCount(), TransverseModule()); }

double Gear::BaseDiameter() const {
  return Mul(Mul(TeethCount(), TransverseModule()), Cos(TransversePressureAngle()));
}

double Gear::BaseHelixAngle() const {
  return Atn(Mul(Div(BaseDiameter(), PitchDiameter()), Tan(HelixAngleRad())));
}

double Gear::BaseHelixAngleDeg() const { return Div(Mul(BaseHelixAngle(), 180), Constants().pi); }

double Gear::HelixLead() const {
  if (HelixAngle() == 0.0) return 0;
  return Div(Mul(Constants().pi, PitchDiameter()), Tan(HelixAngleRad()));
}

double Gear::Involute(double x) const { return Sub(Tan(x), x); }

double Gear::InverseInvolute(double v) const {
  return GearFormulas::detail::InverseInvoluteFrom(GearFormulas::detail::kGearInverseInvoluteStart, v);
}

double Gear::ShiftToFlankOffset(double dx) const {
  return Mul(Mul(NormalModule(), dx), Sin(TransversePressureAngle()));
}

double Gear::FlankOffsetToShift(double s) const {
  return Div(Div(Div(s, Sin(TransversePressureAngle())), TransverseModule()), Cos(HelixAngleRad()));
}

double Gear::TimesCosBaseHelix(double v) const { return Mul(v, Cos(BaseHelixAngle())); }
double Gear::OverCosBaseHelix(double v) const { return Div(v, Cos(BaseHelixAngle())); }

}  // namespace palvex
