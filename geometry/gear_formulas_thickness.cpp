/*
 * Converts between a gear's profile shift coefficient and the measures of its tooth thickness:
 * span, over-ball diameter and normal thickness. The functions share no state, take angles in
 * degrees and work in radians inside. SpanMeasurement and ProfileShiftFromSpan are two directions
 * of one relation, as are OverBallDiameterFrom and ProfileShiftFromOverBall, so a change to one
 * must be mirrored in its partner. ProfileShiftFromThicknessSpec picks the reverse conversion by
 * kind, and EquivalentGearForCutter restates a gear for another cutter pressure angle.
 */
#include "geometry/formula_detail.h"
#include "geometry/gear.h"
#include "geometry/gear_formulas.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex::GearFormulas {
using detail::InvoluteOf;
using detail::Rad;
using detail::Squared;

namespace {
// Cos((pi / 2) / z): the two balls of an odd gear lie half a pitch off the opposite point.
Real OddTeethFactor(Real z) { return Cos(Real(Constants().pi) / 2 / z); }

// Sqr(1 - cos(an)^2 * sin(beta)^2), which turns z * mn * cos(an) into the base diameter.
Real NormalToBaseRoot(Real anRad, Real betaRad) {
  // The root is a divisor. It is 1 at beta = 0 and about 0.883 for an = 20, beta = 30.
  return Sqr(1 - Squared(Cos(anRad)) * Squared(Sin(betaRad)));
}
}  // namespace

double SpanMeasurement(Real z, Real mn, Real an, Real beta, int16_t k, Real xn) {
  const Real pi = Constants().pi;
  Real a = Rad(an);
  Real at = TransversePressureAngle(an, beta);
  // k teeth span k - 0.5 half-open pitches on the base circle. With z = 20, mn = 1, an = 20, beta
  // = 0, k = 3, xn = 0 the sum is 8.152 and the span 7.660.
  Real arcs = pi * (Real(k) - 0.5) + z * InvoluteOf(at);
  return (mn * Cos(a) * arcs + 2 * xn * mn * Sin(a)).Value();
}

double SpanToothCount(Real z, Real an, Real beta, Real xn) {
  const Real pi = Constants().pi;
  Real a = Rad(an), b = Rad(beta);
  Real at = TransversePressureAngle(an, beta);
  Real f = xn / z;
  Real bigB = 1 + Squared(Sin(b)) / (Squared(Cos(b)) + Squared(Tan(a)));
  Real j = Sqr((Squared(Cos(b)) + Squared(Tan(a))) * Squared(1 / Cos(b) + 2 * f) - 1);
  Real bigK = 1 / pi * (bigB * j - InvoluteOf(at) - 2 * f * Tan(a));
  // Not rounded: z = 20, an = 20, beta = 0, xn = 0 gives 2.72, and the caller must choose the
  // whole count that SpanMeasurement takes.
  return (z * bigK + 0.5).Value();
}

double ProfileShiftFromSpan(Real z, Real mn, Real an, Real beta, Real w, Real k) {
  const Real pi = Constants().pi;
  Real a = Rad(an);
  Real at = TransversePressureAngle(an, beta);
  Real arcs = pi * (k - 0.5) + z * InvoluteOf(at);
  // Solves the SpanMeasurement sum for xn; an = 0 would make the divisor zero.
  return ((w - mn * Cos(a) * arcs) / (2 * mn * Sin(a))).Value();
}

Real detail::OverBallDiameterFrom(Real start, Real z, Real mn, Real an, Real beta, Real dp, Real xn) {
  const Real pi = Constants().pi;
  Real a = Rad(an), b = Rad(beta);
  Real at = TransversePressureAngle(an, beta);
  Real inner = dp / (mn * Cos(a)) - pi / 2 + 2 * Tan(a) * xn;
  // v is the involute of the pressure angle at the ball centre, so phi has to come from an
  // iterative inverse that begins at start.
  Real v = 1 / z * inner + InvoluteOf(at);
  Real phi = InverseInvoluteFrom(start, v);
  Real m = dp + z * mn * Cos(a) / (Cos(phi) * NormalToBaseRoot(a, b));
  // Only the distance between ball centres, m - dp, shrinks for an odd count; the ball diameter
  // itself is not scaled.
  if (!IsEvenTeethCount(z)) m = dp + (m - dp) * OddTeethFactor(z);
  return m;
}

double OverBallDiameter(Real z, Real mn, Real an, Real beta, Real dp, Real xn) {
  // The search starts just under pi / 4; Gear::OverBallDiameter passes its own start to the same
  // calculation.
  return detail::OverBallDiameterFrom(Real(Constants().pi) / 2.00001, z, mn, an, beta, dp, xn).Value();
}

double ProfileShiftFromOverBall(Real z, Real mn, Real an, Real beta, Real m, Real dp) {
  const Real pi = Constants().pi;
  Real a = Rad(an), b = Rad(beta);
  Real at = TransversePressureAngle(an, beta);
  // The reading of an odd gear must become the diametral one first, since the next line takes m -
  // dp as the full ball-centre diameter.
  if (!IsEvenTeethCount(z)) m = (m - dp) / OddTeethFactor(z) + dp;
  // An angle exists only when m - dp is at least the base diameter.
  Real phi = ArcCos(z * mn * Cos(a) / ((m - dp) * NormalToBaseRoot(a, b)));
  Real top = z * (Tan(phi) - phi - InvoluteOf(at)) - dp / (mn * Cos(a)) + pi / 2;
  return (top / (2 * Tan(a))).Value();
}

double BallContactDiameter(Real z, Real mn, Real an, Real beta, Real m, Real dp) {
  Real b = Rad(beta);
  if (!IsEvenTeethCount(z)) m = (m - dp) / OddTeethFactor(z) + dp;
  Real db = BaseDiameter(z, mn, an, beta);
  Real d = z * mn / Cos(b);
  Real bb = Atn(db / d * Tan(b));
  // q is twice the distance along the base tangent to the contact point. For beta = 0, db = 30, m
  // - dp = 50 and dp = 8 it is 40 - 8 = 32, and the contact diameter is about 43.86.
  Real q = Sqr(Squared(m - dp) - Squared(db)) - dp * Cos(bb);
  return Sqr(Squared(db) + Squared(q)).Value();
}

double OverBallOddToEven(Real z, Real m, Real dp) {
  if (IsEvenTeethCount(z)) return m.Value();
  return (dp + (m - dp) / OddTeethFactor(z)).Value();
}

double OverBallEvenToOdd(Real z, Real m, Real dp) {
  if (IsEvenTeethCount(z)) return m.Value();
  return (dp + (m - dp) * OddTeethFactor(z)).Value();
}

double ProfileShiftFromNormalThickness(Real z, Real mn, Real an, Real beta, Real sn) {
  const Real pi = Constants().pi;
  Real zv = z / Pow(Cos(Rad(beta)), 3);
  Real factor = zv / (2 * Tan(Rad(an)));
  // zv cancels out, leaving (sn / mn - pi / 2) / (2 * tan(an)): mn = 2, sn = 3.5, an = 20 gives
  // about 0.246.
  return (factor * (sn / zv / mn - pi / (2 * zv))).Value();
}

// parameter is the ball diameter for the over-ball kind and the tooth count k for the span kind;
// the two shift kinds ignore it. Empty for another kind is what lets Gear::NormalProfileShift go
// on to the arc thickness.
Value ProfileShiftFromThicknessSpec(Real z, Real mn, Real an, Real beta, Real value,
                                    Real parameter, const std::string& kind) {
  // The arc thickness on the pitch circle is deliberately not among these: the sheet offers
  // four kinds, and only Gear converts the fifth.
  if (kind == ThicknessInputKind::kNormalShift) return Value(value.Value());
  if (kind == ThicknessInputKind::kTransverseShift) return Value((value / Cos(Rad(beta))).Value());
  if (kind == ThicknessInputKind::kOverBall)
    return Value(ProfileShiftFromOverBall(z, mn, an, beta, value, parameter));
  if (kind == ThicknessInputKind::kSpan) return Value(ProfileShiftFromSpan(z, mn, an, beta, value, parameter));
  return Value::Empty();
}

Value EquivalentGearForCutter(Real mn, Real an, Real beta, Real aC,
                              const std::string& quantity, Real xn, Real z) {
  const Real pi = Constants().pi;
  Real b = Rad(beta), c = Rad(aC);
  Real at = TransversePressureAngle(an, beta);
  Real bb = Atn(Tan(b) * Cos(at));
  Real k = mn * Cos(at) / Cos(b);
  // The base helix stays fixed, so sin(bb) must not exceed cos(aC). With aC equal to an, "beta"
  // and "mn" come back as given.
  Real betaE = ArcSin(Sin(bb) / Cos(c));
  Real atE = Atn(Tan(c) / Cos(betaE));
  if (quantity == "mn") return Value((k * Cos(betaE) / Cos(atE)).Value());
  if (quantity == "beta") return Value((betaE * 180 / pi).Value());
  if (quantity == "xn") {
    // Only "xn" reads z and xn; the other quantities do not depend on them.
    Real eb = BaseSpaceAngle(z, an, beta, xn);
    return Value(((pi - z * (eb + 2 * InvoluteOf(atE))) / (4 * Tan(c))).Value());
  }
  return Value::Empty();
}

void TestProfileShiftFromOverBall() { (void)ProfileShiftFromOverBall(36, 2, 0, 30, 90, 4.5); }

}  // namespace palvex::GearFormulas
