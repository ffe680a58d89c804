// Over-ball and span measurement of the gear's own tooth thickness.
#include "geometry/formula_detail.h"
#include "geometry/gear.h"
#include "geometry/gear_formulas.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex {
using GearFormulas::detail::Squared;
using namespace vb;

double Gear::OverBallDiameter(double dp) const {
  namespace detail = GearFormulas::detail;
  return detail::OverBallDiameterFrom(detail::kGearInverseInvoluteStart, TeethCount(), NormalModule(),
                                      NormalPressureAngle(), HelixAngle(), dp, NormalProfileShift());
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
  return GearFormulas::SpanMeasurement(TeethCount(), NormalModule(), NormalPressureAngle(), HelixAngle(), k,
                                       NormalProfileShift());
}

double Gear::SpanToothCount() const {
  return GearFormulas::SpanToothCount(TeethCount(), NormalPressureAngle(), HelixAngle(), NormalProfileShift());
}

}  // namespace palvex
