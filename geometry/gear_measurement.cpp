// Over-ball and span measurement of the gear's own tooth thickness.
#include "geometry/formula_detail.h"
#include "geometry/gear.h"
#include "geometry/gear_formulas.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex {
using GearFormulas::detail::Squared;

double Gear::OverBallDiameter(double dp) const {
  namespace detail = GearFormulas::detail;
  // Shares the library's calculation but gives its own starting angle for the inverse involute.
  // The shift is derived anew from the thickness input on each call.
  return detail::OverBallDiameterFrom(detail::kGearInverseInvoluteStart, TeethCount(), NormalModule(),
                                      NormalPressureAngle(), HelixAngle(), dp, NormalProfileShift())
      .Value();
}

double Gear::DiametralOverBall(double dp) const {
  Real m = OverBallDiameter(dp);
  // Undoes the odd-count reduction, so the result is the ball-centre diameter plus dp, which the
  // ball circles of the chart need for their centre.
  if (!HasEvenTeeth()) m = dp + (m - dp) / OddTeethFactor();
  return m.Value();
}

double Gear::BallContactDiameter(double dp) const {
  Real m = OverBallDiameter(dp);
  // The base-tangent triangle below needs the full ball-centre diameter, hence the same conversion
  // as in DiametralOverBall.
  if (!HasEvenTeeth()) m = (m - dp) / OddTeethFactor() + dp;
  const Real db = BaseDiameter();
  // Same relation as GearFormulas::BallContactDiameter, with the gear's own base diameter and base
  // helix angle; keep the two alike.
  Real q = Sqr(Squared(m - dp) - Squared(db)) - dp * Cos(BaseHelixAngle());
  return Sqr(Squared(db) + Squared(q)).Value();
}

double Gear::SpanMeasurement(int16_t k) const {
  return GearFormulas::SpanMeasurement(TeethCount(), NormalModule(), NormalPressureAngle(), HelixAngle(), k,
                                       NormalProfileShift());
}

double Gear::SpanToothCount() const {
  return GearFormulas::SpanToothCount(TeethCount(), NormalPressureAngle(), HelixAngle(), NormalProfileShift());
}

}  // namespace palvex
