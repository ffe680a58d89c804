// The gear's basic derived quantities and its own involute functions.
#include "geometry/gear.h"

#include "geometry/formula_detail.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex {
using GearFormulas::detail::Rad;

double Gear::NormalPressureAngleRad() const { return Rad(NormalPressureAngle()).Value(); }
double Gear::HelixAngleRad() const { return Rad(HelixAngle()).Value(); }

// At helix angle 0 the cosine is 1 and the normal pressure angle comes back.
double Gear::TransversePressureAngle() const {
  Real an = NormalPressureAngleRad();
  return Atn(Tan(an) / Cos(HelixAngleRad())).Value();
}

double Gear::TransversePressureAngleDeg() const {
  Real at = TransversePressureAngle();
  return (at * 180 / Constants().pi).Value();
}

double Gear::TransverseModule() const {
  Real mn = NormalModule();
  return (mn / Cos(HelixAngleRad())).Value();
}

// The transverse module carries the helix: 20 teeth of module 2 at 60 degrees give 20 * 4 = 80.
double Gear::PitchDiameter() const {
  Real z = TeethCount();
  return (z * TransverseModule()).Value();
}

double Gear::BaseDiameter() const {
  Real z = TeethCount();
  return (z * TransverseModule() * Cos(TransversePressureAngle())).Value();
}

// Base over pitch diameter equals the cosine of the transverse pressure angle. With no teeth or
// module 0 the pitch diameter is 0 and the division fails.
double Gear::BaseHelixAngle() const {
  Real db = BaseDiameter();
  return Atn(db / PitchDiameter() * Tan(HelixAngleRad())).Value();
}

double Gear::BaseHelixAngleDeg() const {
  Real bb = BaseHelixAngle();
  return (bb * 180 / Constants().pi).Value();
}

// The spur gear is answered first because the tangent of its helix angle would be a zero divisor.
// A negative helix angle gives a negative lead.
double Gear::HelixLead() const {
  if (HelixAngle() == 0.0) return 0;
  const Real pi = Constants().pi;
  return (pi * PitchDiameter() / Tan(HelixAngleRad())).Value();
}

double Gear::Involute(double x) const { return GearFormulas::detail::InvoluteOf(x).Value(); }

double Gear::InverseInvolute(double v) const {
  return GearFormulas::detail::InverseInvoluteFrom(GearFormulas::detail::kGearInverseInvoluteStart, v).Value();
}

double Gear::ShiftToFlankOffset(double dx) const {
  Real mn = NormalModule();
  return (mn * dx * Sin(TransversePressureAngle())).Value();
}

// Undoes ShiftToFlankOffset, since transverse module times cos(helix) is the normal module.
// Pressure angle 0 makes the sine a zero divisor.
double Gear::FlankOffsetToShift(double s) const {
  Real offset = s;
  return (offset / Sin(TransversePressureAngle()) / TransverseModule() / Cos(HelixAngleRad())).Value();
}

double Gear::TimesCosBaseHelix(double v) const { return (Real(v) * Cos(BaseHelixAngle())).Value(); }
double Gear::OverCosBaseHelix(double v) const { return (Real(v) / Cos(BaseHelixAngle())).Value(); }

}  // namespace palvex
