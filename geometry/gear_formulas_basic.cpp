/*
 * Computes involute, base-circle, tooth-thickness and flank-offset values from plain numbers.
 * Angles given in degrees pass through Rad first, and TransverseOfRad then supplies the transverse
 * pressure angle to the formulas that need it. Both inverse involutes run the one Newton solver
 * here, each with its own start.
 */
#include "geometry/formula_detail.h"
#include "geometry/gear_formulas.h"
#include "runtime/program_constants.h"
#include "runtime/runtime_error.h"
#include "runtime/real.h"

namespace palvex::GearFormulas {
using detail::InvoluteOf;
using detail::Rad;
using detail::Squared;

namespace {
constexpr int kInverseInvoluteStepLimit = 200;

// at = atan(tan(an) / cos(beta)) of angles already in radians.
Real TransverseOfRad(Real anRad, Real betaRad) { return Atn(Tan(anRad) / Cos(betaRad)); }
}  // namespace

// The slope of tan(a) - a is 1 / cos(a)^2 - 1, and the step is a - e / t on one fraction line. The
// curve bends upward below pi / 2, so a start above the root comes down to it without
// overshooting. For v = 0 it stops near 0.0003, where the residual is already within 1e-11.
Real detail::InverseInvoluteFrom(Real start, Real v) {
  Real a = start;
  Real e = Tan(a) - a - v;
  for (int step = 0; 1e-11 < Abs(e); ++step) {
    // Reached with the residual still too large, so a value that fits after the last permitted
    // step is still returned.
    if (step == kInverseInvoluteStepLimit)
      RaiseError(kErrInvalidCall, "InverseInvolute did not converge");
    Real t = 1 / Squared(Cos(a)) - 1;
    a = -(e - t * a) / t;
    e = Tan(a) - a - v;
  }
  return a;
}

// 7 leaves 7 - 2 * 3 = 1 and 8 leaves 0; a fractional count such as 8.5 leaves 0.5 and is not
// even.
bool IsEvenTeethCount(Real z) { return z - 2 * Int(z / 2) == 0.0; }

double Involute(Real x) { return InvoluteOf(x).Value(); }

double InverseInvolute(Real v) { return detail::InverseInvoluteFrom(Real(Constants().pi) / 2.00001, v).Value(); }

double ArcCos(Real x) {
  // Zero is answered apart because its square is the divisor below.
  if (x == 0.0) return (Real(Constants().pi) / 2).Value();
  return Atn(Sqr((1 - Squared(x)) / Squared(x))).Value();
}

double ArcSin(Real x) { return Atn(Sqr(Squared(x) / (1 - Squared(x)))).Value(); }

double TransversePressureAngle(Real an, Real beta) { return TransverseOfRad(Rad(an), Rad(beta)).Value(); }

double BaseHelixAngle(Real mn, Real z, Real an, Real beta) {
  Real b = Rad(beta);
  Real at = TransverseOfRad(Rad(an), b);
  Real rb = z * mn * Cos(at) / Cos(b) / 2;
  Real r = z * mn / 2 / Cos(b);
  return Atn(rb / r * Tan(b)).Value();
}

// Rests on sin(base helix) = sin(beta) * cos(an), which needs neither tooth count nor module.
double BaseHelixAngleDeg(Real an, Real beta) {
  Real bb = ArcSin(Sin(Rad(beta)) * Cos(Rad(an)));
  return (bb * 180 / Constants().pi).Value();
}

double BaseDiameter(Real z, Real mn, Real an, Real beta) {
  Real b = Rad(beta);
  return (z * mn * Cos(TransverseOfRad(Rad(an), b)) / Cos(b)).Value();
}

double BaseDiameterFromZm(Real zm, Real an, Real beta) {
  Real b = Rad(beta);
  return (zm * Cos(TransverseOfRad(Rad(an), b)) / Cos(b)).Value();
}

// The sine serves because the pitch diameter's own 1 / cos(beta) is already merged in. Unlike
// Gear::HelixLead, beta 0 is not caught and the division fails.
double HelixLead(Real mn, Real z, Real beta) {
  const Real pi = Constants().pi;
  return (pi * mn * z / Sin(Rad(beta))).Value();
}

double BaseSpaceAngle(Real z, Real an, Real beta, Real xn) {
  const Real pi = Constants().pi;
  Real b = Rad(beta);
  Real at = TransverseOfRad(Rad(an), b);
  Real half = pi / z - 2 * InvoluteOf(at);
  return (half - 4 * xn * Cos(b) * Tan(at) / z).Value();
}

double NormalToothThickness(Real z, Real mn, Real an, Real beta, Real xn) {
  const Real pi = Constants().pi;
  // The virtual tooth count cancels in the result but for rounding: module 2 without shift gives 2
  // * pi / 2, about 3.14.
  Real zv = z / Pow(Cos(Rad(beta)), 3);
  Real inner = pi / 2 / zv + 2 * Tan(Rad(an)) * xn / zv;
  return (zv * mn * inner).Value();
}

double ToothThicknessAtDiameter(Real z, Real mn, Real an, Real beta, Real xn, Real dx) {
  const Real pi = Constants().pi;
  Real b = Rad(beta);
  Real at = TransverseOfRad(Rad(an), b);
  Real db = BaseDiameter(z, mn, an, beta);
  Real xt = xn * mn / (mn / Cos(b));
  Real eb = (pi - 4 * xt * Tan(at)) / z - 2 * InvoluteOf(at);
  // A diameter below the base diameter makes the ratio exceed 1 and the root in ArcCos fails.
  Real ax = ArcCos(db / dx);
  // Half a pitch less half the base space and the involute angle at dx is half the tooth's angle;
  // times the diameter it is the whole arc.
  return (dx * (pi / z - eb / 2 - InvoluteOf(ax))).Value();
}

double ShiftToFlankOffset(Real mn, Real an, Real beta, Real dx) {
  Real at = TransversePressureAngle(an, beta);
  return (mn * dx * Sin(at)).Value();
}

double ShiftToNormalFlankOffset(Real mn, Real an, Real dx) { return (mn * dx * Sin(Rad(an))).Value(); }

double FlankOffsetToShift(Real mn, Real an, Real beta, Real offset) {
  Real b = Rad(beta);
  return (offset / Sin(TransverseOfRad(Rad(an), b)) / (mn / Cos(b)) / Cos(b)).Value();
}

}  // namespace palvex::GearFormulas
