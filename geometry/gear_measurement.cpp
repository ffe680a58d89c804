// Over-ball and span measurement of the gear's own tooth thickness.
#include "geometry/formula_detail.h"
#include "geometry/gear.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex {
using GearFormulas::detail::Squared;
using namespace vb;

double Gear::OverBallDiameter(double dp) const {
  const double pi = Constants().pi, z = TeethCount(), mn = NormalModule();
  const double an = NormalPressureAngleRad();
  double inner = Add(Sub(Div(dp, Mul(mn, Cos(an))), Div(pi, 2)), Mul(Mul(2, Tan(an)), NormalProfileShift()));
  double invPhi = Add(Mul(Div(1, z), inner), Involute(TransversePressureAngle()));
  double phi = InverseInvolute(invPhi);
  double root = Sqr(Sub(1, Mul(Squared(Cos(an)), Squared(Sin(HelixAngleRad())))));
  double m = Add(dp, Div(Mul(Mul(z, mn), Cos(an)), Mul(Cos(phi), root)));
  if (!HasEvenTeeth()) m = Add(dp, Mul(Sub(m, dp), OddTeethFactor()));
  return m;
}

double Gear::DiametralOverBall(double dp) const {
  double m = OverBallDiameter(dp);
  if (!HasEvenTeeth()) m = Add(dp, Div(Sub(m, dp), OddTeethFactor()));
  return m;
}

double Gear::BallContactDiameter(double dp) const {
  double m = OverBallDiameter(dp);
  if (!HasEvenTeeth()) m = Add(Div(Sub(m, dp), OddTeethFactor()), dp);
  const double db = BaseDiameter();
  double q = Sub(Sqr(Sub(Squared(Sub(m, dp)), Squared(db))), Mul(dp, Cos(BaseHelixAngle())));
  return Sqr(Add(Squared(db), Squared(q)));
}

double Gear::SpanMeasurement(int16_t k) const {
  const double pi = Constants().pi, z = TeethCount(), mn = NormalModule();
  const double an = NormalPressureAngleRad();
  double arcs = Add(Mul(pi, Sub(k, 0.5)), Mul(z, Involute(TransversePressureAngle())));
  return Add(Mul(Mul(mn, Cos(an)), arcs), Mul(Mul(Mul(2, NormalProfileShift()), mn), Sin(an)));
}

double Gear::SpanToothCount() const {
  const double pi = Constants().pi, z = TeethCount();
  const double an = NormalPressureAngleRad(), beta = HelixAngleRad();
  double f = Div(NormalProfileShift(), z);
  double c = Add(Squared(Cos(beta)), Squared(Tan(an)));
  double rolled = Mul(Add(1, Div(Squared(Sin(beta)), c)), Sqr(Sub(Mul(c, Squared(Add(Div(1, Cos(beta)), Mul(2, f)))), 1)));
  double k = Mul(Div(1, pi), Sub(Sub(rolled, Involute(TransversePressureAngle())), Mul(Mul(2, f), Tan(an))));
  return Add(Mul(z, k), 0.5);
}

}  // namespace palvex
