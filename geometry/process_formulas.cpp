/*
 * Turns tooth thickness figures and angles of one machining step into arc radii, rotations, radial
 * moves and transverse angles. Thickness figures first go through ShiftOf, so both change
 * functions compare profile shifts, however the thickness was measured. Angles become radians for
 * the trigonometry and return to degrees through Deg. The flag picks between the gear's own data
 * and the equivalent gear of the cutter. No state is kept between calls.
 */
#include "geometry/process_formulas.h"

#include "geometry/formula_detail.h"
#include "geometry/gear_formulas.h"
#include "geometry/presence_flag.h"
#include "runtime/conversions.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex::ProcessFormulas {
using GearFormulas::detail::Rad;
using GearFormulas::detail::Squared;
using vb::CDbl;

namespace {

Real Deg(Real radians) { return radians * 180 / Constants().pi; }

// Atn(Tan(angle) / Cos(helix)) in degrees, both angles in degrees.
double TransverseDeg(Real angle, Real helix) { return Deg(Atn(Tan(Rad(angle)) / Cos(Rad(helix)))).Value(); }

// The profile shift of one thickness figure; a kind the conversion does not know counts as 0.
double ShiftOf(double z, double mn, double an, double beta, double value, double parameter, const std::string& kind) {
  return CDbl(GearFormulas::ProfileShiftFromThicknessSpec(z, mn, an, beta, value, parameter, kind));
}

// The quantity name is case sensitive: an unknown one such as "MN" yields an empty value, which
// CDbl turns into 0 instead of raising.
double EquivalentQuantity(double mn, double an, double beta, double aC, const char* quantity, double xn, double z) {
  return CDbl(GearFormulas::EquivalentGearForCutter(mn, an, beta, aC, quantity, xn, z));
}

}  // namespace

// Radius minus the distance from centre to chord: r = 50 and c = 60 give 50 - 40 = 10. The chord
// must not exceed 2r.
double ChordHeight(double r, double c) { return (r - Sqr(Squared(r) - Squared(Real(c) / 2))).Value(); }

double ArcRadiusForFlankOffset(double mn, double an, double beta, double offset, double chord) {
  const Real at = Atn(Tan(Rad(an)) / Cos(Rad(beta)));
  const Real bb = Atn(Tan(Rad(beta)) * Cos(at));
  // Dividing by the cosine of the base helix angle bb restates the offset before it is converted
  // to a shift.
  const Real xn = GearFormulas::FlankOffsetToShift(mn, an, beta, offset / Cos(bb));
  const Real h = mn * xn;
  // The inverse of ChordHeight: chord 60 and height 10 give (900 + 100) / 20 = 50. A zero offset
  // leaves h = 0 as the divisor.
  return ((Squared(chord) / 4 + Squared(h)) / (2 * h)).Value();
}

double HalfSpaceAngleChangeDeg(double z, double mn, double an, double beta, const std::string& kind,
                               double value1, double value2, double parameter) {
  const double xn1 = ShiftOf(z, mn, an, beta, value1, parameter, kind);
  const double xn2 = ShiftOf(z, mn, an, beta, value2, parameter, kind);
  const Real d1 = Deg(GearFormulas::BaseSpaceAngle(z, an, beta, xn1));
  const Real d2 = Deg(GearFormulas::BaseSpaceAngle(z, an, beta, xn2));
  // First minus second, the reverse of RadialShiftChange, because the space angle shrinks as the
  // shift grows.
  return ((d1 - d2) / 2).Value();
}

double RadialShiftChange(double z, double mn, double an, double beta, const std::string& kind, double value1,
                         double value2, double parameter, double aC, const std::string& flag) {
  const Real xn1 = ShiftOf(z, mn, an, beta, value1, parameter, kind);
  const Real xn2 = ShiftOf(z, mn, an, beta, value2, parameter, kind);
  // Shifts 0.1 and 0.3 at module 2 give 0.4. Texts other than the exact kPresent also end here.
  if (flag != PresenceFlag::kPresent) return ((xn2 - xn1) * mn).Value();
  // On the equivalent gear of the cutter; the xn and z given with "mn" do not enter its answer.
  const Real mE = EquivalentQuantity(mn, an, beta, aC, "mn", 0, 30);
  const Real x1E = EquivalentQuantity(mn, an, beta, aC, "xn", xn1.Value(), z);
  const Real x2E = EquivalentQuantity(mn, an, beta, aC, "xn", xn2.Value(), z);
  return ((x2E - x1E) * mE).Value();
}

double ToolTransversePressureAngleDeg(double mn, double an, double beta, double aC, const std::string& flag) {
  if (flag != PresenceFlag::kPresent) return TransverseDeg(an, beta);
  return TransverseDeg(aC, EquivalentQuantity(mn, an, beta, aC, "beta", 0, 30));
}

double TransverseAngleDeg(double a, double b, double c) { return TransverseDeg(Real(a) - c, b); }

double TransverseAngleDifferenceDeg(double a, double b, double c, const std::string& flag) {
  // Tests for kAbsent, so an unknown text gives 0 here but counts as absent in the functions
  // above.
  return flag == PresenceFlag::kAbsent ? TransverseAngleDeg(a, b, c) : 0.0;
}

void TestArcRadiusForFlankOffset() {
  const double radius = ArcRadiusForFlankOffset(2, 20, 30, 0.001, 50.4);
  (void)radius;
}

}  // namespace palvex::ProcessFormulas
