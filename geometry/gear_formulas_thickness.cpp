#include "geometry/formula_detail.h"
#include "geometry/gear.h"
#include "geometry/gear_formulas.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex::GearFormulas {
using detail::Rad;
using detail::Squared;
using namespace vb;

namespace {
// Cos((pi / 2) / z): the two balls of an odd gear lie half a pitch off the opposite point.
double OddTeethFactor(double z) { return Cos(Div(Div(Constants().pi, 2), z)); }

// Sqr(1 - cos(an)^2 * sin(beta)^2), which turns z * mn * cos(an) into the base diameter.
double NormalToBaseRoot(double anRad, double betaRad) {
  return Sqr(Sub(1, Mul(Squared(Cos(anRad)), Squared(Sin(betaRad)))));
}
}  // namespace

double SpanMeasurement(double z, double mn, double an, double beta, int16_t k, double xn) {
  const double pi = Constants().pi;
  double a = Rad(an);
  double at = TransversePressureAngle(an, beta);
  double arcs = Add(Mul(pi, Sub(k, 0.5)), Mul(z, Involute(at)));
  return Add(Mul(Mul(mn, Cos(a)), arcs), Mul(Mul(Mul(2, xn), mn), Sin(a)));
}

double SpanToothCount(double z, double an, double beta, double xn) {
  const double pi = Constants().pi;
  double a = Rad(an), b = Rad(beta);
  double at = TransversePressureAngle(an, beta);
  double f = Div(xn, z);
  double bigB = Add(1, Div(Squared(Sin(b)), Add(Squared(Cos(b)), Squared(Tan(a)))));
  double j = Sqr(Sub(Mul(Add(Squared(Cos(b)), Squared(Tan(a))), Squared(Add(Div(1, Cos(b)), Mul(2, f)))), 1));
  double bigK = Mul(Div(1, pi), Sub(Sub(Mul(bigB, j), Involute(at)), Mul(Mul(2, f), Tan(a))));
  return Add(Mul(z, bigK), 0.5);
}

double ProfileShiftFromSpan(double z, double mn, double an, double beta, double w, double k) {
  const double pi = Constants().pi;
  double a = Rad(an);
  double at = TransversePressureAngle(an, beta);
  double arcs = Add(Mul(pi, Sub(k, 0.5)), Mul(z, Involute(at)));
  return Div(Sub(w, Mul(Mul(mn, Cos(a)), arcs)), Mul(Mul(2, mn), Sin(a)));
}

double detail::OverBallDiameterFrom(double start, double z, double mn, double an, double beta, double dp,
                                    double xn) {
  const double pi = Constants().pi;
  double a = Rad(an), b = Rad(beta);
  double at = TransversePressureAngle(an, beta);
  double inner = Add(Sub(Div(dp, Mul(mn, Cos(a))), Div(pi, 2)), Mul(Mul(2, Tan(a)), xn));
  double v = Add(Mul(Div(1, z), inner), Involute(at));
  double phi = InverseInvoluteFrom(start, v);
  double m = Add(dp, Div(Mul(Mul(z, mn), Cos(a)), Mul(Cos(phi), NormalToBaseRoot(a, b))));
  if (!IsEvenTeethCount(z)) m = Add(dp, Mul(Sub(m, dp), OddTeethFactor(z)));
  return m;
}

double OverBallDiameter(double z, double mn, double an, double beta, double dp, double xn) {
  return detail::OverBallDiameterFrom(Div(Constants().pi, 2.00001), z, mn, an, beta, dp, xn);
}

double ProfileShiftFromOverBall(double z, double mn, double an, double beta, double m, double dp) {
  const double pi = Constants().pi;
  double a = Rad(an), b = Rad(beta);
  double at = TransversePressureAngle(an, beta);
  if (!IsEvenTeethCount(z)) m = Add(Div(Sub(m, dp), OddTeethFactor(z)), dp);
  double phi = ArcCos(Div(Mul(Mul(z, mn), Cos(a)), Mul(Sub(m, dp), NormalToBaseRoot(a, b))));
  double top = Add(Sub(Mul(z, Sub(Sub(Tan(phi), phi), Involute(at))), Div(dp, Mul(mn, Cos(a)))), Div(pi, 2));
  return Div(top, Mul(2, Tan(a)));
}

double BallContactDiameter(double z, double mn, double an, double beta, double m, double dp) {
  double b = Rad(beta);
  if (!IsEvenTeethCount(z)) m = Add(Div(Sub(m, dp), OddTeethFactor(z)), dp);
  double db = BaseDiameter(z, mn, an, beta);
  double d = Div(Mul(z, mn), Cos(b));
  double bb = Atn(Mul(Div(db, d), Tan(b)));
  double q = Sub(Sqr(Sub(Squared(Sub(m, dp)), Squared(db))), Mul(dp, Cos(bb)));
  return Sqr(Add(Squared(db), Squared(q)));
}

double OverBallOddToEven(double z, double m, double dp) {
  if (IsEvenTeethCount(z)) return m;
  return Add(dp, Div(Sub(m, dp), OddTeethFactor(z)));
}

double OverBallEvenToOdd(double z, double m, double dp) {
  if (IsEvenTeethCount(z)) return m;
  return Add(dp, Mul(Sub(m, dp), OddTeethFactor(z)));
}

double ProfileShiftFromNormalThickness(double z, double mn, double an, double beta, double sn) {
  const double pi = Constants().pi;
  double zv = Div(z, Pow(Cos(Rad(beta)), 3));
  double factor = Div(zv, Mul(2, Tan(Rad(an))));
  return Mul(factor, Sub(Div(Div(sn, zv), mn), Div(pi, Mul(2, zv))));
}

Value ProfileShiftFromThicknessSpec(double z, double mn, double an, double beta, double value,
                                    double parameter, const std::string& kind) {
  // The arc thickness on the pitch circle is deliberately not among these: the sheet offers
  // four kinds, and only Gear converts the fifth.
  if (kind == ThicknessInputKind::kNormalShift) return Value(value);
  if (kind == ThicknessInputKind::kTransverseShift) return Value(Div(value, Cos(Rad(beta))));
  if (kind == ThicknessInputKind::kOverBall)
    return Value(ProfileShiftFromOverBall(z, mn, an, beta, value, parameter));
  if (kind == ThicknessInputKind::kSpan) return Value(ProfileShiftFromSpan(z, mn, an, beta, value, parameter));
  return Value::Empty();
}

Value EquivalentGearForCutter(double mn, double an, double beta, double aC,
                              const std::string& quantity, double xn, double z) {
  const double pi = Constants().pi;
  double b = Rad(beta), c = Rad(aC);
  double at = TransversePressureAngle(an, beta);
  double bb = Atn(Mul(Tan(b), Cos(at)));
  double k = Div(Mul(mn, Cos(at)), Cos(b));
  double betaE = ArcSin(Div(Sin(bb), Cos(c)));
  double atE = Atn(Div(Tan(c), Cos(betaE)));
  if (quantity == "mn") return Value(Div(Mul(k, Cos(betaE)), Cos(atE)));
  if (quantity == "beta") return Value(Div(Mul(betaE, 180), pi));
  if (quantity == "xn") {
    double eb = BaseSpaceAngle(z, an, beta, xn);
    return Value(Div(Sub(pi, Mul(z, Add(eb, Mul(2, Involute(atE))))), Mul(4, Tan(c))));
  }
  return Value::Empty();
}

void TestProfileShiftFromOverBall() { (void)ProfileShiftFromOverBall(36, 2, 0, 30, 90, 4.5); }

}  // namespace palvex::GearFormulas
