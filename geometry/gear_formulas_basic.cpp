#include "geometry/formula_detail.h"
#include "geometry/gear_formulas.h"
#include "runtime/program_constants.h"
#include "runtime/runtime_error.h"
#include "runtime/vb_math.h"

namespace palvex::GearFormulas {
using detail::Rad;
using detail::Squared;
using namespace vb;

namespace {
constexpr int kInverseInvoluteStepLimit = 200;

// at = atan(tan(an) / cos(beta)) of angles already in radians.
double TransverseOfRad(double anRad, double betaRad) { return Atn(Div(Tan(anRad), Cos(betaRad))); }
}  // namespace

double detail::InverseInvoluteFrom(double start, double v) {
  double a = start;
  double e = Sub(Sub(Tan(a), a), v);
  for (int step = 0; 1e-11 < Abs(e); ++step) {
    if (step == kInverseInvoluteStepLimit)
      RaiseError(kErrInvalidCall, "InverseInvolute did not converge");
    double t = Sub(Div(1, Squared(Cos(a))), 1);
    a = Div(-Sub(e, Mul(t, a)), t);
    e = Sub(Sub(Tan(a), a), v);
  }
  return a;
}

bool IsEvenTeethCount(double z) { return Sub(z, Mul(2, Int(Div(z, 2)))) == 0.0; }

double Involute(double x) { return Sub(Tan(x), x); }

double InverseInvolute(double v) { return detail::InverseInvoluteFrom(Div(Constants().pi, 2.00001), v); }

double ArcCos(double x) {
  if (x == 0.0) return Div(Constants().pi, 2);
  return Atn(Sqr(Div(Sub(1, Squared(x)), Squared(x))));
}

double ArcSin(double x) { return Atn(Sqr(Div(Squared(x), Sub(1, Squared(x))))); }

double TransversePressureAngle(double an, double beta) { return TransverseOfRad(Rad(an), Rad(beta)); }

double BaseHelixAngle(double mn, double z, double an, double beta) {
  double b = Rad(beta);
  double at = TransverseOfRad(Rad(an), b);
  double rb = Div(Div(Mul(Mul(z, mn), Cos(at)), Cos(b)), 2);
  double r = Div(Div(Mul(z, mn), 2), Cos(b));
  return Atn(Mul(Div(rb, r), Tan(b)));
}

double BaseHelixAngleDeg(double an, double beta) {
  return Div(Mul(ArcSin(Mul(Sin(Rad(beta)), Cos(Rad(an)))), 180), Constants().pi);
}

double BaseDiameter(double z, double mn, double an, double beta) {
  double b = Rad(beta);
  return Div(Mul(Mul(z, mn), Cos(TransverseOfRad(Rad(an), b))), Cos(b));
}

double BaseDiameterFromZm(double zm, double an, double beta) {
  double b = Rad(beta);
  return Div(Mul(zm, Cos(TransverseOfRad(Rad(an), b))), Cos(b));
}

double HelixLead(double mn, double z, double beta) {
  return Div(Mul(Mul(Constants().pi, mn), z), Sin(Rad(beta)));
}

double BaseSpaceAngle(double z, double an, double beta, double xn) {
  const double pi = Constants().pi;
  double b = Rad(beta);
  double at = TransverseOfRad(Rad(an), b);
  double half = Sub(Div(pi, z), Mul(2, Involute(at)));
  return Sub(half, Div(Mul(Mul(Mul(4, xn), Cos(b)), Tan(at)), z));
}

double NormalToothThickness(double z, double mn, double an, double beta, double xn) {
  const double pi = Constants().pi;
  double zv = Div(z, Pow(Cos(Rad(beta)), 3));
  double inner = Add(Div(Div(pi, 2), zv), Div(Mul(Mul(2, Tan(Rad(an))), xn), zv));
  return Mul(Mul(zv, mn), inner);
}

double ToothThicknessAtDiameter(double z, double mn, double an, double beta, double xn, double dx) {
  const double pi = Constants().pi;
  double b = Rad(beta);
  double at = TransverseOfRad(Rad(an), b);
  double db = BaseDiameter(z, mn, an, beta);
  double xt = Div(Mul(xn, mn), Div(mn, Cos(b)));
  double eb = Sub(Div(Sub(pi, Mul(Mul(4, xt), Tan(at))), z), Mul(2, Involute(at)));
  return Mul(dx, Sub(Sub(Div(pi, z), Div(eb, 2)), Involute(ArcCos(Div(db, dx)))));
}

double ShiftToFlankOffset(double mn, double an, double beta, double dx) {
  return Mul(Mul(mn, dx), Sin(TransversePressureAngle(an, beta)));
}

double ShiftToNormalFlankOffset(double mn, double an, double dx) { return Mul(Mul(mn, dx), Sin(Rad(an))); }

double FlankOffsetToShift(double mn, double an, double beta, double offset) {
  double b = Rad(beta);
  return Div(Div(Div(offset, Sin(TransverseOfRad(Rad(an), b))), Div(mn, Cos(b))), Cos(b));
}

}  // namespace palvex::GearFormulas
