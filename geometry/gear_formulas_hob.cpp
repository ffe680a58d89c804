#include "geometry/formula_detail.h"
#include "geometry/gear_formulas.h"
#include "geometry/presence_flag.h"
#include "runtime/conversions.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex::GearFormulas {
using detail::Rad;
using namespace vb;

namespace {
using PresenceFlag::kAbsent;
using PresenceFlag::kPresent;
constexpr const char* kNotAvailable = "N/A";
constexpr const char* kRightHand = "RH";

// Half the width of the hob tooth space at the line of s: mn * pi / 2 - s / 2.
double HalfSpaceWidth(double mn, double s) {
  return Sub(Div(Mul(mn, Constants().pi), 2), Div(s, 2));
}
}  // namespace

Value MaxTipRadius(const std::string& flag, const Value& h, double s, double a, double pa) {
  if (h.IsString() && h.AsString() == kNotAvailable) return Value(kNotAvailable);
  const double pi = Constants().pi;
  double ar = Rad(a);
  double w = 0;
  if (flag == kPresent) {
    w = Add(Sub(s, Mul(Mul(2, CDbl(h)), Tan(ar))), Div(Mul(2, pa), Cos(ar)));
  } else if (flag == kAbsent) {
    w = Sub(s, Mul(Mul(2, CDbl(h)), Tan(ar)));
  }
  return Value(Div(Div(w, 2), Tan(Div(Sub(Div(pi, 2), ar), 2))));
}

Value MaxWholeDepth(const std::string& flag, double mn, double a, double h, double s, double hc,
                    double ac) {
  double ar = Rad(a);
  if (flag == kPresent)
    return Value(Add(hc, Div(Sub(HalfSpaceWidth(mn, s), Mul(Sub(hc, h), Tan(ar))), Tan(Rad(ac)))));
  if (flag == kAbsent) return Value(Add(h, Div(HalfSpaceWidth(mn, s), Tan(ar))));
  return Value::Empty();
}

double ChamferDepthForWholeDepth(double mn, double a, double h, double s, double wholeDepth,
                                 double ac) {
  double ar = Rad(a), cr = Rad(ac);
  double d0 = Add(Div(HalfSpaceWidth(mn, s), Tan(ar)), h);
  double u = Div(Sub(d0, wholeDepth), Sub(Div(1, Tan(ar)), Div(1, Tan(cr))));
  return Sub(wholeDepth, Div(u, Tan(cr)));
}

double TipRadiusTangentDepth(double a, double r) { return Sub(r, Mul(r, Sin(Rad(a)))); }

double ProtuberanceRise(double a, double notRead, double pa, double ap) {
  double ar = Rad(a), pr = Rad(ap);
  // The divisor is written as the sine of a - (a - ap): ap to within rounding.
  return Div(Mul(pa, Cos(Sub(ar, pr))), Sin(Sub(ar, Sub(ar, pr))));
}

double MinProtuberanceDepth(double a, double r, double pa, double ap) {
  return Add(TipRadiusTangentDepth(a, r), ProtuberanceRise(a, r, pa, ap));
}

Value LeadAngleHalfDifference(double l1, double l2, double b) {
  if (l1 == 0.0 && l2 == 0.0) return Value::Integer(0);
  if (l1 == 0.0) return Value(Div(Mul(Div(-b, l2), 360), 2));
  if (l2 == 0.0) return Value(Div(Mul(Div(b, l1), 360), 2));
  return Value(Div(Mul(360, Sub(Div(b, l1), Div(b, l2))), 2));
}

Value CorrectedHelixLead(double z, double mn, double beta, double b, double f,
                         const std::string& hand) {
  const double pi = Constants().pi;
  double br = Rad(beta);
  double r = Div(Div(Mul(z, mn), Cos(br)), 2);
  // A signed test, kept as the sheets have always had it: every negative f gives 0 too.
  if (beta == 0.0 && f < 0.0001) return Value::Integer(0);
  double lead = Div(Mul(Mul(Mul(2, pi), r), b), Add(Mul(b, Tan(br)), f));
  if (hand == kRightHand) lead = Mul(lead, -1);
  return Value(lead);
}

}  // namespace palvex::GearFormulas
