/*
 * Works out limits of the hob tooth form, such as the largest tip radius and the depth at which
 * its flanks meet, and corrects helix leads. A presence flag picks between two forms of a formula,
 * and HalfSpaceWidth serves both whole-depth functions. Results that can be something other than a
 * computed number travel as Value.
 */
#include "geometry/formula_detail.h"
#include "geometry/gear_formulas.h"
#include "geometry/presence_flag.h"
#include "runtime/conversions.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex::GearFormulas {
using detail::Rad;

namespace {
using PresenceFlag::kAbsent;
using PresenceFlag::kPresent;
constexpr const char* kNotAvailable = "N/A";
constexpr const char* kRightHand = "RH";

// Half the width of the hob tooth space at the line of s: mn * pi / 2 - s / 2.
Real HalfSpaceWidth(Real mn, Real s) {
  return mn * Constants().pi / 2 - s / 2;
}
}  // namespace

Value MaxTipRadius(const std::string& flag, const Value& h, Real s, Real a, Real pa) {
  // Tested ahead of the conversions to a number below.
  if (h.IsString() && h.AsString() == kNotAvailable) return Value(kNotAvailable);
  const Real pi = Constants().pi;
  Real ar = Rad(a);
  Real w = 0;
  if (flag == kPresent) {
    w = s - 2 * Real(vb::CDbl(h)) * Tan(ar) + 2 * pa / Cos(ar);
  } else if (flag == kAbsent) {
    w = s - 2 * Real(vb::CDbl(h)) * Tan(ar);
  }
  // The tip width w is shared by two tangent arcs. With the absent flag, s 4, h 1 and a 45 leave w
  // = 2 and a radius of about 2.41.
  return Value((w / 2 / Tan((pi / 2 - ar) / 2)).Value());
}

Value MaxWholeDepth(const std::string& flag, Real mn, Real a, Real h, Real s, Real hc,
                    Real ac) {
  Real ar = Rad(a);
  // The flank at a runs to hc, and the half width left there closes at ac. Without the flag it
  // closes at a all the way: h 1, half width 2 and 45 degrees give 3.
  if (flag == kPresent)
    return Value((hc + (HalfSpaceWidth(mn, s) - (hc - h) * Tan(ar)) / Tan(Rad(ac))).Value());
  if (flag == kAbsent) return Value((h + HalfSpaceWidth(mn, s) / Tan(ar)).Value());
  return Value::Empty();
}

double ChamferDepthForWholeDepth(Real mn, Real a, Real h, Real s, Real wholeDepth,
                                 Real ac) {
  Real ar = Rad(a), cr = Rad(ac);
  Real d0 = HalfSpaceWidth(mn, s) / Tan(ar) + h;
  // u is the half width where the chamfer starts: d0 and wholeDepth lie u / tan(a) and u / tan(ac)
  // beyond that point. Equal angles make the divisor 0.
  Real u = (d0 - wholeDepth) / (1 / Tan(ar) - 1 / Tan(cr));
  return (wholeDepth - u / Tan(cr)).Value();
}

double TipRadiusTangentDepth(Real a, Real r) { return (r - r * Sin(Rad(a))).Value(); }

double ProtuberanceRise(Real a, Real notRead, Real pa, Real ap) {
  Real ar = Rad(a), pr = Rad(ap);
  // The divisor is written as the sine of a - (a - ap): ap to within rounding.
  return (pa * Cos(ar - pr) / Sin(ar - (ar - pr))).Value();
}

double MinProtuberanceDepth(Real a, Real r, Real pa, Real ap) {
  Real depth = TipRadiusTangentDepth(a, r);
  return (depth + ProtuberanceRise(a, r, pa, ap)).Value();
}

Value LeadAngleHalfDifference(Real l1, Real l2, Real b) {
  // A lead of 0 means no helix, so its term drops out instead of dividing. Otherwise b 10 with
  // leads 100 and 200 gives 360 * (0.1 - 0.05) / 2 = 9 degrees.
  if (l1 == 0.0 && l2 == 0.0) return Value::Integer(0);
  if (l1 == 0.0) return Value((-b / l2 * 360 / 2).Value());
  if (l2 == 0.0) return Value((b / l1 * 360 / 2).Value());
  return Value((360 * (b / l1 - b / l2) / 2).Value());
}

Value CorrectedHelixLead(Real z, Real mn, Real beta, Real b, Real f,
                         const std::string& hand) {
  const Real pi = Constants().pi;
  Real br = Rad(beta);
  Real r = z * mn / Cos(br) / 2;
  // A signed test, kept as the sheets have always had it: every negative f gives 0 too.
  if (beta == 0.0 && f < 0.0001) return Value::Integer(0);
  // This is 2 * pi * r / (tan(beta) + f / b) multiplied through by b, so f acts as a deviation
  // across the width b.
  Real lead = 2 * pi * r * b / (b * Tan(br) + f);
  if (hand == kRightHand) lead = lead * -1;
  return Value(lead.Value());
}

}  // namespace palvex::GearFormulas
